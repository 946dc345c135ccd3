/*
 * Checks chooseFontCopies, which picks one file per family from the program's own copies and those
 * already installed. An installed copy with the same bytes is used and nothing is added. An
 * installed copy with other bytes is hidden, and the own file is added and used. Installed copies
 * of families the program does not ship stay untouched. Lists compare in order, so their order is
 * part of what is checked.
 */
#include "drawing/BarcodeFonts.h"

#include <gtest/gtest.h>

// Readable values in failure messages.
void PrintTo(const QStringList& list, std::ostream* os) { *os << list.join(QStringLiteral(", ")).toStdString(); }

namespace {

// Program, per-user and system font folders, joined with file names to form the paths compared
// below.
const QString kOwn = QStringLiteral("/opt/strivo/share/strivo/fonts/");
const QString kUser = QStringLiteral("/home/u/.local/share/fonts/strivo/");
const QString kSystem = QStringLiteral("/usr/share/fonts/truetype/strivo/");

// The byte string is the file's content; copies match only when these bytes are equal, as "6"
// against "5" shows.
FontFileCopy copy(const char* family, const QString& folder, const char* file, const char* bytes)
{
    return {QString::fromLatin1(family), folder + QString::fromLatin1(file), QByteArray(bytes)};
}

// hidden lists installed paths kept out of use, added lists own paths that must be loaded, and
// used holds the one chosen copy per family.
struct Case {
    const char* name;
    QList<FontFileCopy> own;
    QList<FontFileCopy> installed;
    QStringList hidden;
    QStringList added;
    QStringList used;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// When the same bytes are installed twice, the first listed copy is used and the later one hidden.
// When the own folder is itself installed, its file is used without being added, while a differing
// user copy is hidden.
const Case kCases[] = {
    {"NothingInstalled", {copy("Strivo 25i b", kOwn, "b.ttf", "6"), copy("Strivo 25i c", kOwn, "c.ttf", "6")}, {}, {},
        {kOwn + "b.ttf", kOwn + "c.ttf"}, {kOwn + "b.ttf", kOwn + "c.ttf"}},
    {"SameFileInstalled", {copy("Strivo 25i b", kOwn, "b.ttf", "6")}, {copy("Strivo 25i b", kUser, "b.ttf", "6")}, {},
        {}, {kUser + "b.ttf"}},
    {"EarlierFileInstalled", {copy("Strivo 25i b", kOwn, "b.ttf", "6")}, {copy("Strivo 25i b", kUser, "b.ttf", "5")},
        {kUser + "b.ttf"}, {kOwn + "b.ttf"}, {kOwn + "b.ttf"}},
    // fontconfig ignores case and spaces in family names; so must the choice.
    {"EarlierFileUnderAnotherSpelling", {copy("Strivo 25i b", kOwn, "b.ttf", "6")},
        {copy("STRIVO 25I B", kUser, "Old.ttf", "5")}, {kUser + "Old.ttf"}, {kOwn + "b.ttf"}, {kOwn + "b.ttf"}},
    {"SameFileTwiceKeepsTheFirst", {copy("Strivo 25i b", kOwn, "b.ttf", "6")},
        {copy("Strivo 25i b", kSystem, "b.ttf", "6"), copy("Strivo 25i b", kUser, "b.ttf", "6")}, {kUser + "b.ttf"}, {},
        {kSystem + "b.ttf"}},
    {"SameAndEarlier", {copy("Strivo 25i b", kOwn, "b.ttf", "6")},
        {copy("Strivo 25i b", kUser, "b.ttf", "5"), copy("Strivo 25i b", kSystem, "b.ttf", "6")}, {kUser + "b.ttf"}, {},
        {kSystem + "b.ttf"}},
    // Installed as a package, the program's folder is where fontconfig finds them.
    {"OwnFolderIsInstalled", {copy("Strivo 25i b", kSystem, "b.ttf", "6")},
        {copy("Strivo 25i b", kSystem, "b.ttf", "6"), copy("Strivo 25i b", kUser, "b.ttf", "5")}, {kUser + "b.ttf"}, {},
        {kSystem + "b.ttf"}},
    {"OtherFamiliesLeftAlone", {copy("Strivo 25i b", kOwn, "b.ttf", "6")}, {copy("Strivo 25i c", kUser, "c.ttf", "5")},
        {}, {kOwn + "b.ttf"}, {kOwn + "b.ttf"}},
    {"SecondOwnFileOfAFamilyIgnored",
        {copy("Strivo 25i b", kOwn, "b.ttf", "6"), copy("Strivo 25i b", kOwn, "b2.ttf", "7")}, {}, {}, {kOwn + "b.ttf"},
        {kOwn + "b.ttf"}},
};

class ChooseFontCopies : public testing::TestWithParam<Case> { };

// Only the paths of the used copies are compared, not their families or bytes.
TEST_P(ChooseFontCopies, OneCopyPerFamily)
{
    const Case& c = GetParam();
    const FontCopyChoice choice = chooseFontCopies(c.own, c.installed);
    QStringList used;
    for (const FontFileCopy& copy : choice.used)
        used.append(copy.path);
    EXPECT_EQ(choice.hidden, c.hidden);
    EXPECT_EQ(choice.added, c.added);
    EXPECT_EQ(used, c.used);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseFontCopies, testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
