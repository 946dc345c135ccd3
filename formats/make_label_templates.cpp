// Writes the label templates into a folder: make_label_templates DIR
#include "formats/LabelTemplates.h"

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: make_label_templates DIR\n", stderr);
        return 2;
    }
    for (const LabelSheet& sheet : kLabelSheets) {
        const std::string path = std::string(argv[1]) + "/" + std::string(sheet.file);
        std::ofstream file(path, std::ios::binary);
        file << LabelTemplateRtf(sheet);
        if (!file.flush()) {
            std::fprintf(stderr, "make_label_templates: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
