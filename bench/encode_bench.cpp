/*
 * Times EncodeBarcode with the benchmark library in two cases. The first makes an ITF-14 with
 * bearer bars from a 13-digit GTIN. The second makes a standard barcode from forty digits broken
 * by a hyphen, a space and a slash. A plain copy of a 13-character string runs in the same binary
 * as the floor for both encoder timings.
 */
#include "encoding/BarcodeEncoder.h"

#include <benchmark/benchmark.h>

namespace {

void Itf14From13Digits(benchmark::State& state)
{
    BarcodeOptions options;
    options.kind = BarcodeKind::Itf14;
    options.bearer = true;
    for (auto _ : state) {
        EncodeResult result = EncodeBarcode(std::u16string_view(u"1234567890128"), options);
        // Marking the result as used keeps the compiler from dropping the encode call.
        benchmark::DoNotOptimize(result);
    }
    // Reports a rate in barcodes per second alongside the time per call.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Itf14From13Digits);

void Standard40Digits(benchmark::State& state)
{
    BarcodeOptions options;
    options.kind = BarcodeKind::Standard;
    // Built once before the loop, so the timing covers the encoding and not the string's
    // construction.
    const std::u16string input = u"1234567890-1234567890 1234567890/1234567890";
    for (auto _ : state) {
        EncodeResult result = EncodeBarcode(input, options);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Standard40Digits);

// The baseline of the same run: copying a 13-character UTF-16 string.
void CopyThirteenCharacters(benchmark::State& state)
{
    const std::u16string input = u"1234567890128";
    for (auto _ : state) {
        std::u16string copy = input;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CopyThirteenCharacters);

}  // namespace

BENCHMARK_MAIN();
