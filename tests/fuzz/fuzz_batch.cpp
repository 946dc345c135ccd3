// strivo-encode --batch on any input: one output line per input line, each
// the encoding of that line's data (before a tab) alone, and a numbered
// error for each failure, a line that is not text included.
//
// The first byte picks the options, the list's encoding (bytes as they
// are, UTF-8 with a byte order mark, UTF-16 LE or BE) and whether the lines
// go into a large batch; the rest are the lines. In UTF-16 each byte is a
// code unit, except that 0xFF takes the next two bytes as one (surrogates,
// NUL, anything) and a last byte 0xFE is left as an odd byte.
#include "FuzzCheck.h"
#include "cli/EncodeCommand.h"
#include "cli/EncodeRequest.h"
#include "encoding/BarcodeEncoder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Past the first three reads (8, 16 and 32 KB), so that the third is a full
// block, which two threads share.
constexpr size_t kLargeBatch = 72 << 10;

// What is written to a stream, kept in memory.
struct Captured {
    std::FILE* file = nullptr;
    char* data = nullptr;
    size_t size = 0;

    Captured()
        : file(open_memstream(&data, &size))
    {
    }
    ~Captured()
    {
        std::fclose(file);
        std::free(data);
    }
    std::string_view text()
    {
        std::fflush(file);
        return {data, size};
    }
};

enum class ListEncoding { Bytes, Utf8Bom, Utf16Le, Utf16Be };

// The lines as a file in the encoding.
std::string encodeList(const std::string& body, ListEncoding encoding)
{
    if (encoding == ListEncoding::Bytes)
        return body;
    if (encoding == ListEncoding::Utf8Bom)
        return "\xEF\xBB\xBF" + body;
    const bool little = encoding == ListEncoding::Utf16Le;
    std::string file = little ? "\xFF\xFE" : "\xFE\xFF";
    const auto put = [&](unsigned unit) {
        const char high = char(unit >> 8);
        const char low = char(unit & 0xFF);
        file += little ? low : high;
        file += little ? high : low;
    };
    for (size_t i = 0; i < body.size(); ++i) {
        const auto byte = uint8_t(body[i]);
        if (byte == 0xFF && i + 2 < body.size()) {
            put(unsigned(uint8_t(body[i + 1])) << 8 | uint8_t(body[i + 2]));
            i += 2;
        } else if (byte == 0xFE && i + 1 == body.size()) {
            file += char(0xFE);
        } else {
            put(byte);
        }
    }
    return file;
}

// bytes converted by the C library, or nothing when they are not text in from.
std::optional<std::string> convert(const char* from, const char* to, std::string_view bytes)
{
    // Opened once for each pair: opening is slow, and this runs for every line.
    static std::map<std::pair<std::string, std::string>, iconv_t> converters;
    iconv_t& cd = converters[{from, to}];
    if (!cd)
        cd = iconv_open(to, from);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const bool ok = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1) && inLeft == 0;
    if (!ok)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// The list's lines as UTF-8 text, each nothing when it is not text: read
// here by iconv, independently of the command's own reader.
std::vector<std::optional<std::string>> listLines(const std::string& file)
{
    std::string_view rest(file);
    const char* utf16 = nullptr;
    if (rest.starts_with("\xEF\xBB\xBF"))
        rest.remove_prefix(3);
    else if (rest.starts_with("\xFF\xFE"))
        utf16 = "UTF-16LE";
    else if (rest.starts_with("\xFE\xFF"))
        utf16 = "UTF-16BE";
    std::vector<std::optional<std::string>> lines;
    if (!utf16) {
        while (!rest.empty()) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
            if (convert("UTF-8", "UTF-16LE", line))
                lines.emplace_back(std::string(line));
            else
                lines.emplace_back();
        }
        return lines;
    }
    rest.remove_prefix(2);
    const std::string_view newline = utf16[6] == 'L' ? std::string_view("\n\0", 2) : std::string_view("\0\n", 2);
    while (!rest.empty()) {
        size_t end = 0;
        while (end + 1 < rest.size() && (rest[end] != newline[0] || rest[end + 1] != newline[1]))
            end += 2;
        // The last line keeps an odd last byte, which makes it no text.
        const std::string_view line = rest.substr(0, end + 1 < rest.size() ? end : rest.size());
        rest.remove_prefix(std::min(rest.size(), end + 2));
        lines.push_back(convert(utf16, "UTF-8", line));
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    BarcodeOptions options;
    options.kind = static_cast<BarcodeKind>(pick % 3);
    options.bearer = pick & 4;
    options.checksum = pick & 8;
    const bool digitsOnly = pick & 16;
    const auto encoding = static_cast<ListEncoding>((pick >> 5) & 3);
    std::string_view lines(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string input;
    // One input in sixteen is a large batch: it costs a hundred small ones
    // under the sanitizers, and the ends of reads and the split between
    // threads are few places.
    if ((pick & 128) && data[size - 1] % 8 == 0 && lines.size() >= 2) {
        // The lines at any offset of the first 64 KB of a large batch, between
        // lines of filler: across the ends of reads and the split between threads.
        const size_t offset = uint8_t(lines[0]) | uint8_t(lines[1]) << 8;
        lines.remove_prefix(2);
        if (offset > 0)
            input.assign(offset - 1, 'x') += '\n';
        input += lines;
        input += '\n';
        if (input.size() < kLargeBatch)
            input.append(kLargeBatch - input.size(), 'x');
    } else {
        input = lines;
    }

    std::vector<const char*> argv = {"strivo-encode", "--type",
        options.kind == BarcodeKind::Standard            ? "standard"
            : options.kind == BarcodeKind::HumanReadable ? "human"
                                                         : "itf14"};
    if (options.bearer)
        argv.push_back("--bearer");
    if (options.checksum)
        argv.push_back("--checksum");
    if (digitsOnly)
        argv.push_back("--digits");
    argv.push_back("--batch");
    argv.push_back("-");

    input = encodeList(input, encoding);

    std::FILE* in = input.empty() ? std::tmpfile() : fmemopen(input.data(), input.size(), "rb");
    Captured out;
    Captured err;
    const int status = RunEncodeCommand(int(argv.size()), argv.data(), in, out.file, err.file);
    std::fclose(in);

    std::string expected;
    Captured expectedErr;
    bool failed = false;
    size_t line = 0;
    for (const std::optional<std::string>& text : listLines(input)) {
        ++line;
        if (!text) {
            expected += "\n";
            ReportItemError(expectedErr.file, "line", line, "not UTF-8 or UTF-16 text");
            failed = true;
            continue;
        }
        const std::string_view data = std::string_view(*text).substr(0, text->find('\t'));
        const EncodeResult result = EncodeBarcode(data, options);
        expected += (digitsOnly ? result.barcode.digits : ToUtf8(result.barcode.fontString)) + "\n";
        if (!result.ok()) {
            ReportItemError(expectedErr.file, "line", line, result.error);
            failed = true;
        }
    }
    FUZZ_CHECK(out.text() == expected);
    FUZZ_CHECK(err.text() == expectedErr.text());
    FUZZ_CHECK(status == (failed ? 1 : 0));
    return 0;
}
