// Writes the label templates into a folder, then the list of their names:
// make_label_templates DIR LIST. The build takes the list for all of them.
#include "formats/LabelTemplates.h"

#include <cstdio>
#include <fstream>

namespace {

bool write(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (file.flush())
        return true;
    std::fprintf(stderr, "make_label_templates: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: make_label_templates DIR LIST\n", stderr);
        return 2;
    }
    std::string names;
    for (const LabelSheet& sheet : kLabelSheets) {
        if (!write(std::string(argv[1]) + "/" + std::string(sheet.file), LabelTemplateRtf(sheet)))
            return 1;
        names += std::string(sheet.file) + "\n";
    }
    // Last: a run that stopped short leaves no list, and runs again.
    return write(argv[2], names) ? 0 : 1;
}
