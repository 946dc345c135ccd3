/*
 * Builds the family name for a barcode's kind, height letter and bearer flag, and lists all 25
 * names by running each of five kind and bearer rows through the five heights.
 */
#include "encoding/FontSelection.h"

namespace {

// F, and any value outside the listed cases, falls through to 'f'.
char heightLetter(HeightLetter height)
{
    switch (height) {
    case HeightLetter::B:
        return 'b';
    case HeightLetter::C:
        return 'c';
    case HeightLetter::D:
        return 'd';
    case HeightLetter::E:
        return 'e';
    case HeightLetter::F:
        break;
    }
    return 'f';
}

}  // namespace

// Only the I 2/5 kinds take the bearer flag: (Itf14, C, true) gives "Strivo ITF14 c", while
// (HumanReadable, B, true) gives "Strivo Bearer 25i b HR".
std::string SelectFontFamily(BarcodeKind kind, HeightLetter height, bool bearer)
{
    std::string family = "Strivo ";
    if (kind == BarcodeKind::Itf14) {
        family += "ITF14 ";
        family += heightLetter(height);
        return family;
    }
    if (bearer)
        family += "Bearer ";
    family += "25i ";
    family += heightLetter(height);
    if (kind == BarcodeKind::HumanReadable)
        family += " HR";
    return family;
}

std::array<std::string, 25> AllFontFamilies()
{
    // Five rows of five heights fill exactly the 25 slots, so another row would need a larger
    // array.
    std::array<std::string, 25> families;
    std::size_t n = 0;
    const struct {
        BarcodeKind kind;
        bool bearer;
    } rows[] = {{BarcodeKind::Itf14, false}, {BarcodeKind::Standard, false}, {BarcodeKind::Standard, true},
        {BarcodeKind::HumanReadable, false}, {BarcodeKind::HumanReadable, true}};
    for (const auto& row : rows) {
        for (HeightLetter h : {HeightLetter::B, HeightLetter::C, HeightLetter::D, HeightLetter::E, HeightLetter::F})
            families[n++] = SelectFontFamily(row.kind, h, row.bearer);
    }
    return families;
}
