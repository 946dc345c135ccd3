// FontOutlines on any bytes: a font file may be damaged or replaced. What it
// takes, the vector writer can draw in every format.
#include "FuzzCheck.h"
#include "formats/FontOutlines.h"
#include "formats/VectorFile.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<FontOutlines> font =
        FontOutlines::fromFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!font)
        return 0;
    VectorRenderer renderer(std::move(*font), 24);
    for (ImageFormat format : {ImageFormat::Svg, ImageFormat::Eps, ImageFormat::Pdf}) {
        const std::string file = renderer.render(u"{-CYo\u00A1}~|\u00E9", format, false);
        FUZZ_CHECK(file.size() > 100);
        if (format == ImageFormat::Svg)
            FUZZ_CHECK(file.compare(file.size() - 7, 7, "</svg>\n") == 0);
    }
    return 0;
}
