// strivo-encode --batch on any input: one output line per input line, each
// the encoding of that line alone, and a numbered error for each failure.
//
// The first byte picks the options and whether the lines go into a large
// batch; the rest are the lines.
#include "FuzzCheck.h"
#include "cli/EncodeCommand.h"
#include "cli/EncodeRequest.h"
#include "encoding/BarcodeEncoder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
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
    std::string_view lines(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string input;
    if ((pick & 128) && lines.size() >= 2) {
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

    std::FILE* in = input.empty() ? std::tmpfile() : fmemopen(input.data(), input.size(), "rb");
    Captured out;
    Captured err;
    const int status = RunEncodeCommand(int(argv.size()), argv.data(), in, out.file, err.file);
    std::fclose(in);

    std::string expected;
    Captured expectedErr;
    bool failed = false;
    size_t start = 0;
    size_t line = 0;
    while (start < input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        ++line;
        const EncodeResult result = EncodeBarcode(std::string_view(input).substr(start, end - start), options);
        expected += (digitsOnly ? result.barcode.digits : ToUtf8(result.barcode.fontString)) + "\n";
        if (!result.ok()) {
            ReportItemError(expectedErr.file, "line", line, result.error);
            failed = true;
        }
        start = end + 1;
    }
    FUZZ_CHECK(out.text() == expected);
    FUZZ_CHECK(err.text() == expectedErr.text());
    FUZZ_CHECK(status == (failed ? 1 : 0));
    return 0;
}
