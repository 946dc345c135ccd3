// strivo-encode --batch on any input: one output line per input line, each
// the encoding of that line alone, and a numbered error for each failure.
#include "cli/EncodeCommand.h"
#include "encoding/BarcodeEncoder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "rb");
    if (input.empty())
        in = std::tmpfile();
    char* outData = nullptr;
    char* errData = nullptr;
    size_t outSize = 0, errSize = 0;
    std::FILE* out = open_memstream(&outData, &outSize);
    std::FILE* err = open_memstream(&errData, &errSize);
    const char* argv[] = {"strivo-encode", "--type", "itf14", "--batch", "-"};
    const int status = RunEncodeCommand(5, argv, in, out, err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    const std::string output(outData, outSize);
    const std::string errors(errData, errSize);
    std::free(outData);
    std::free(errData);

    BarcodeOptions options;
    options.kind = BarcodeKind::Itf14;
    std::string expected;
    std::string expectedErrors;
    size_t start = 0;
    size_t line = 0;
    while (start < input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        ++line;
        const EncodeResult result = EncodeBarcode(std::string_view(input).substr(start, end - start), options);
        expected += ToUtf8(result.barcode.fontString) + "\n";
        if (!result.ok())
            expectedErrors += "line " + std::to_string(line) + ": " + std::string(result.error) + "\n";
        start = end + 1;
    }
    if (output != expected || errors != expectedErrors || status != (expectedErrors.empty() ? 0 : 1))
        std::abort();
    return 0;
}
