/*
 * Locates the barcode font folder, maps a family name to its file through the table the build
 * generates, and loads that file's outlines, keeping them only when the font names itself as the
 * family asked for.
 */
#include "formats/FontFolder.h"

#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace {

struct FamilyFile {
    std::string_view family;
    std::string_view file;
};

// Written by the build from what the font generator says.
constexpr FamilyFile kFamilyFiles[] = {
#include "BarcodeFontFiles.inc"
};

}  // namespace

std::string BarcodeFontFolderOf(const std::string& programFolder)
{
    std::string built = programFolder + "/../share/strivo/fonts";
    struct stat info { };
    // Only the build-tree folder is checked; the package folder is returned without checking that
    // it exists.
    if (stat(built.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return built;
    return programFolder + "/../share/fonts/truetype/strivo";
}

std::string BarcodeFontFileOf(const std::string& folder, std::string_view family)
{
    // A linear search of the generated table, where the first matching name wins.
    for (const auto& [name, file] : kFamilyFiles) {
        if (name == family)
            return folder + '/' + std::string(file);
    }
    return {};
}

std::optional<FontOutlines> ReadBarcodeOutlines(const std::string& folder, std::string_view family)
{
    const std::string path = BarcodeFontFileOf(folder, family);
    if (path.empty())
        return std::nullopt;
    // A missing or unreadable file yields no bytes, which fromFile rejects at its version check.
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::optional<FontOutlines> font = FontOutlines::fromFile(bytes);
    // The program's family names are ASCII: widened, they are the font's UTF-16.
    if (!font || font->familyName() != std::u16string(family.begin(), family.end()))
        return std::nullopt;
    return font;
}
