#include "formats/FontFolder.h"

#include <sys/stat.h>

std::string BarcodeFontFolderOf(const std::string& programFolder)
{
    std::string built = programFolder + "/../share/strivo/fonts";
    struct stat info { };
    if (stat(built.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return built;
    return programFolder + "/../share/fonts/truetype/strivo";
}

std::string BarcodeFontFileOf(const std::string& folder, std::string_view family)
{
    std::string name = folder + '/';
    for (char c : family) {
        if (c != ' ')
            name += c;
    }
    return name + "-Regular.ttf";
}
