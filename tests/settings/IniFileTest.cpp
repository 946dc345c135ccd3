/*
 * Exercises IniFile, which reads and writes private-profile style settings files, and also the
 * data-folder path helpers and the installer that fills a user's data folder from shipped
 * templates. Most cases write raw bytes into a temporary directory through file(), build an
 * IniFile on that path, and then check three things: what reads return, what writes return, and
 * the exact bytes left on disk, using readAll(). A write reports success as an empty string and
 * failure as a message, so most checks compare against QString(). Parameterized suites cover the
 * encodings a file keeps through a write and the user languages that decide which tips file gets
 * installed.
 */
#include "settings/IniFile.h"
#include "settings/DataFolder.h"
#include "settings/DataInstall.h"

#include "FileSizeLimit.h"
#include "NoFileOverrides.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty one compare alike.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper on failure, so the calling test keeps
// running and then fails on the contents it reads.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class IniFileTest : public testing::Test {
protected:
    // Writes to the same file name on every call, so a second call in one test replaces the
    // earlier contents; IniFile is then built on the returned path.
    QString file(const QByteArray& bytes)
    {
        QString path = dir.filePath(QStringLiteral("strivotips.ini"));
        writeAll(path, bytes);
        return path;
    }
    // Deleted with its contents when the fixture is destroyed, so every test starts from an empty
    // folder.
    QTemporaryDir dir;
};

// Holds lines the reader must tolerate: CRLF endings, a comment, padded and quoted values, two
// hexadecimal notations, integers at and past the int limits, a line without '=', a header with no
// keys, an unclosed header and a repeated key. WritesKeepEveryOtherByte reuses it to show that a
// write changes nothing else.
const QByteArray kSample = "; comment kept\r\n"
                           "[Settings]\r\n"
                           "Point Size= 12 \r\n"
                           "Hex=0x20\r\n"
                           "Dollar=$1F\r\n"
                           "Upper=0XfF\r\n"
                           "Negative=-7\r\n"
                           "Quoted=\" padded \"\r\n"
                           "Single='x'\r\n"
                           "Half=\"open\r\n"
                           "Empty=\r\n"
                           "Text=abc\r\n"
                           "Equals=a=b\r\n"
                           "Big=2147483648\r\n"
                           "Min=-2147483648\r\n"
                           "no equals sign here\r\n"
                           "[empty section]\r\n"
                           "[tips\r\n"
                           "0=first\r\n"
                           "0=second of the same key\r\n";

struct ReadCase {
    // Looked up under "SETTINGS" for text and under "Settings" for numbers, so every row also
    // checks that section names ignore case.
    const char* key;
    const char* text;  // readString with default "DEF"
    int number;  // readInteger with default -99
};

// The private-profile reading rules: blanks and one pair of quotes dropped,
// decimal or hexadecimal numbers, anything else the default.
const ReadCase kReads[] = {
    {"point size", "12", 12},  // names match without regard to case
    {"Hex", "0x20", 32},
    {"Dollar", "$1F", 31},
    {"Upper", "0XfF", 255},
    {"Negative", "-7", -7},
    {"Quoted", " padded ", -99},
    {"Single", "x", -99},
    {"Half", "\"open", -99},
    {"Empty", "", -99},  // present and empty: empty text, default number
    {"Text", "abc", -99},
    {"Equals", "a=b", -99},
    {"Big", "2147483648", -99},
    {"Min", "-2147483648", INT_MIN},
    {"Missing", "DEF", -99},
    {"no equals sign here", "DEF", -99},
};

TEST_F(IniFileTest, ReadsByTheRules)
{
    const IniFile ini(file(kSample));
    for (const ReadCase& c : kReads) {
        EXPECT_EQ(ini.readString("SETTINGS", c.key, "DEF"), QString::fromUtf8(c.text)) << c.key;
        // Big is one past INT_MAX and gives the default, while Min is exactly INT_MIN and parses,
        // so a number out of range counts as non-numeric instead of wrapping.
        EXPECT_EQ(ini.readInteger("Settings", c.key, -99), c.number) << c.key;
    }
    // readBool is true for the non-zero integer -7. Text is not a number, and here it yields the
    // default of true that was passed in.
    EXPECT_TRUE(ini.readBool("Settings", "Negative", false));
    EXPECT_FALSE(ini.readBool("Settings", "Missing", false));
    EXPECT_TRUE(ini.readBool("Settings", "Text", true));
    EXPECT_TRUE(ini.sectionExists("settings"));
    EXPECT_FALSE(ini.sectionExists("Empty Section"));  // a header without keys
    EXPECT_FALSE(ini.sectionExists("Nowhere"));
    EXPECT_EQ(ini.readString("Tips", "0", "XXXX"), "first");  // unclosed header, first key wins
}

TEST_F(IniFileTest, MissingFileReadsAsAbsent)
{
    // No file exists at this path, and it behaves like a file with no sections: the lookups return
    // the defaults passed in.
    const IniFile ini(dir.filePath("none.ini"));
    EXPECT_FALSE(ini.sectionExists("TipoftheDay"));
    EXPECT_EQ(ini.readInteger("TipoftheDay", "Position", 5), 5);
}

TEST_F(IniFileTest, LongValuesAreCut)
{
    const IniFile ini(file("[S]\nk=" + QByteArray(5000, 'v') + "\n"));
    // 5000 characters are stored, but reading stops at 2047 characters.
    EXPECT_EQ(ini.readString("S", "k", {}).size(), 2047);
}

TEST_F(IniFileTest, WritesKeepEveryOtherByte)
{
    const QString path = file(kSample);
    IniFile ini(path);
    // The section and key match regardless of case, yet the expected bytes show that the line
    // keeps its spelling "Text" and its place.
    EXPECT_EQ(ini.writeString("settings", "TEXT", "new"), QString());
    EXPECT_EQ(ini.writeInteger("Settings", "Added", -3), QString());
    EXPECT_EQ(ini.writeBool("New Section", "Flag", true), QString());
    QByteArray expected = kSample;
    expected.replace("Text=abc\r\n", "Text=new\r\n");  // keeps its place and spelling
    // A new key in an existing section goes right after the section's last key line, ahead of the
    // stray line without '=', which therefore does not count as a key.
    expected.replace("Min=-2147483648\r\n", "Min=-2147483648\r\nAdded=-3\r\n");  // after the last key
    // A new section is appended at the end of the file, and it uses the CRLF endings the file
    // already has.
    expected += "[New Section]\r\nFlag=1\r\n";
    EXPECT_EQ(readAll(path), expected);

    // A second IniFile confirms that the written bytes parse back, again with case-insensitive
    // lookups.
    const IniFile again(path);
    EXPECT_EQ(again.readInteger("settings", "added", 0), -3);
    EXPECT_TRUE(again.readBool("new section", "flag", false));
}

TEST_F(IniFileTest, NewFileAndLastLineWithoutNewline)
{
    const QString fresh = dir.filePath("fresh.ini");
    // A file that does not exist yet is created with a header for the section and LF endings.
    EXPECT_EQ(IniFile(fresh).writeString("Settings", "Input", "12-34"), QString());
    EXPECT_EQ(readAll(fresh), "[Settings]\nInput=12-34\n");

    // The file begins with a byte-order mark and its last line has no newline. The write keeps the
    // mark, ends the old line first, and then appends the new key.
    const QString path = file("\xEF\xBB\xBF[A]\nx=1");
    EXPECT_EQ(IniFile(path).writeString("A", "y", "2"), QString());
    EXPECT_EQ(readAll(path), "\xEF\xBB\xBF[A]\nx=1\ny=2\n");
}

TEST_F(IniFileTest, TextValuesRoundTrip)
{
    const QString path = file("[S]\n");
    // Each of these values would be altered by plain private-profile reading: blanks at either
    // end, quotes, empty text, non-ASCII text and separator characters. Each is written and then
    // read back through fresh IniFile objects, so what is on disk must carry it unchanged.
    const QStringList values = {"  leading", "trailing ", "\"quoted\"", "'single'", "", "ümlaut €", "a;b=c"};
    for (const QString& value : values) {
        IniFile(path).writeString("S", "v", value);
        EXPECT_EQ(IniFile(path).readString("S", "v", "DEF"), value);
    }
    // A value never spills onto a line of its own.
    IniFile(path).writeString("S", "v", "one\n[Evil]\nk=1");
    // The embedded newlines must not let the value start a header line of its own, so afterwards
    // no section Evil can be found.
    EXPECT_FALSE(IniFile(path).sectionExists("Evil"));
}

TEST_F(IniFileTest, OddBytesReadWithoutHarm)
{
    // Windows-1252 bytes that are not UTF-8, a NUL, and 10 MB of a line without "=".
    QByteArray bytes = "[S]\nname=Caf\xE9 \x80\nnul=a";
    bytes += '\0';
    bytes += "b\n";
    // qsizetype keeps the 10 MB product in QByteArray's size type. The long line has no '=', and
    // the key after it must still be found.
    bytes += QByteArray(qsizetype(10) * 1024 * 1024, 'x') + "\n[T]\nk=1\n";
    const IniFile ini(file(bytes));
    // Bytes that are not valid UTF-8 are read as Windows-1252 text for this value and are not
    // replaced.
    EXPECT_EQ(ini.readString("S", "name", {}), QStringLiteral("Café €"));
    // The NUL stays in the value: "a", NUL, "b" gives three characters, and the text does not end
    // at the NUL.
    EXPECT_EQ(ini.readString("S", "nul", {}).size(), 3);
    EXPECT_EQ(ini.readInteger("T", "k", 0), 1);
}

// A write that fails halfway (the disk fills up) leaves the file as it was.
TEST_F(IniFileTest, FailedWriteLosesNothing)
{
    // The 4000-byte key name makes the whole file larger than the 2000-byte limit passed to
    // WithFileSizeLimit, so the rewrite cannot complete.
    const QByteArray before = "[S]\n" + QByteArray(4000, 'k') + "=1\n";
    const QString path = file(before);
    IniFile ini(path);
    const QString error = WithFileSizeLimit(2000, [&] { return ini.writeString("S", "other", "2"); });
    // The message gives the path followed by the system's reason text.
    EXPECT_EQ(error, QStringLiteral("Unable to write to %1: File too large").arg(path));
    EXPECT_EQ(readAll(path), before);
    // Counting hidden files too, only the original file remains, so no temporary or partial copy
    // is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A parent folder that does not exist is not created, and the write reports the error from
    // opening the file.
    const QString inMissingFolder = dir.filePath("no folder/strivotips.ini");
    EXPECT_EQ(IniFile(inMissingFolder).writeBool("S", "k", true),
        QStringLiteral("Unable to write to %1: No such file or directory").arg(inMissingFolder));
}

// Turns each UTF-16 code unit into two bytes in the chosen order, with no byte-order mark, which
// the cases add themselves. For example, 'A' (0x0041) in little-endian order gives 0x41 and then
// 0x00. Characters outside the BMP come out as their surrogate pairs.
QByteArray utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes +=
            littleEndian ? QByteArray {&low, 1} + QByteArray {&high, 1} : QByteArray {&high, 1} + QByteArray {&low, 1};
    }
    return bytes;
}

struct EncodingCase {
    const char* name;
    QByteArray before;  // the file as found
    // The encoding IniFile must detect from before, and detect again after the write.
    IniFile::Encoding encoding;
    QByteArray after;  // after Data := "Café €"
};

// A file keeps its encoding through a write: no file ever holds two.
class IniFileEncodingTest : public IniFileTest, public testing::WithParamInterface<EncodingCase> { };

TEST_P(IniFileEncodingTest, WritesInTheFilesOwnEncoding)
{
    const EncodingCase& c = GetParam();
    const QString path = file(c.before);
    IniFile ini(path);
    EXPECT_EQ(ini.encoding(), c.encoding);
    // Reading the existing tip first proves that the detected encoding decodes the file correctly.
    EXPECT_EQ(ini.readString("Tips", "0", {}), QStringLiteral("Größe"));
    EXPECT_EQ(ini.writeString("Settings", "Data", QStringLiteral("Café €")), QString());
    // The whole file must match the expected bytes exactly, including untouched lines and any
    // byte-order mark.
    EXPECT_EQ(readAll(path), c.after);
    const IniFile again(path);
    EXPECT_EQ(again.encoding(), c.encoding);
    EXPECT_EQ(again.readString("Settings", "Data", {}), QStringLiteral("Café €"));
    EXPECT_EQ(again.readString("Tips", "0", {}), QStringLiteral("Größe"));
}

// Both UTF-16 cases share this text, so their files use CRLF endings, and the written value keeps
// those endings.
const QString kTipsText = QStringLiteral("[Tips]\r\n0=Größe\r\n[Settings]\r\nData=x\r\n");
const QString kTipsAfter = QStringLiteral("[Tips]\r\n0=Größe\r\n[Settings]\r\nData=Café €\r\n");

// Four byte-oriented cases and two UTF-16 cases. In the mixed case the write also converts the
// stray Note value into the file's single-byte form, so the file ends up in one encoding.
INSTANTIATE_TEST_SUITE_P(Files, IniFileEncodingTest,
    testing::Values(EncodingCase {"utf8",
                        "[Tips]\n0=Gr\xC3\xB6\xC3\x9F"
                        "e\n[Settings]\nData=x\n",
                        IniFile::Encoding::Utf8,
                        "[Tips]\n0=Gr\xC3\xB6\xC3\x9F"
                        "e\n[Settings]\nData=Caf\xC3\xA9 \xE2\x82\xAC\n"},
        EncodingCase {"utf8_bom",
            "\xEF\xBB\xBF[Tips]\n0=Gr\xC3\xB6\xC3\x9F"
            "e\n[Settings]\nData=x\n",
            IniFile::Encoding::Utf8,
            "\xEF\xBB\xBF[Tips]\n0=Gr\xC3\xB6\xC3\x9F"
            "e\n[Settings]\nData=Caf\xC3\xA9 \xE2\x82\xAC\n"},
        EncodingCase {"windows1252",
            "[Tips]\n0=Gr\xF6\xDF"
            "e\n[Settings]\nData=x\n",
            IniFile::Encoding::Windows1252,
            "[Tips]\n0=Gr\xF6\xDF"
            "e\n[Settings]\nData=Caf\xE9 \x80\n"},
        // What an older version left: a UTF-8 value in a Windows-1252 file.
        EncodingCase {"mixed",
            "[Tips]\n0=Gr\xF6\xDF"
            "e\n[Settings]\nData=x\nNote=d\xC3\xA9j\xC3\xA0\n",
            IniFile::Encoding::Windows1252,
            "[Tips]\n0=Gr\xF6\xDF"
            "e\n[Settings]\nData=Caf\xE9 \x80\nNote=d\xE9j\xE0\n"},
        EncodingCase {"utf16le", "\xFF\xFE" + utf16(kTipsText, true), IniFile::Encoding::Utf16LE,
            "\xFF\xFE" + utf16(kTipsAfter, true)},
        EncodingCase {"utf16be", "\xFE\xFF" + utf16(kTipsText, false), IniFile::Encoding::Utf16BE,
            "\xFE\xFF" + utf16(kTipsAfter, false)}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, WindowsValueItCannotHoldIsRefused)
{
    const QByteArray before = "[Settings]\nData=Caf\xE9\n";
    const QString path = file(before);
    IniFile ini(path);
    // The first character of this value has no Windows-1252 byte. The write is therefore refused
    // with a message that quotes the value, and neither the file nor the value read from the
    // object changes.
    EXPECT_EQ(ini.writeString("Settings", "Data", QStringLiteral("☃ 1")),
        QStringLiteral("Unable to write to %1: \"☃ 1\" has characters that its Windows-1252 encoding cannot hold")
            .arg(path));
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(ini.readString("Settings", "Data", {}), QStringLiteral("Café"));
}

// Windows-1252 bytes that also form UTF-8 would read back as other text.
TEST_F(IniFileTest, WindowsValueThatReadsAsUtf8IsRefused)
{
    const QByteArray before = "[Settings]\nData=Caf\xE9\n";
    const QString path = file(before);
    IniFile ini(path);
    // Only a non-empty error is required here, not its wording; the untouched bytes are what
    // matter.
    EXPECT_NE(ini.writeString("Settings", "Data", QStringLiteral("Ã©")), QString());
    EXPECT_EQ(readAll(path), before);
}

// A last line ending in a carriage return alone keeps its value, and what is
// added after it starts a line of its own.
TEST_F(IniFileTest, LastLineEndingInCarriageReturn)
{
    // The value is followed by a lone CR at the end of the file, and reading must not include the
    // CR in the value.
    const QString path = file("[S]\nk=t\r");
    EXPECT_EQ(IniFile(path).readString("S", "k", {}), QStringLiteral("t"));
    EXPECT_EQ(IniFile(path).writeString("S", "n", "2"), QString());
    // The write completes the CR into CRLF before adding the new key with LF, so k still reads as
    // "t".
    EXPECT_EQ(readAll(path), "[S]\nk=t\r\nn=2\n");
    EXPECT_EQ(IniFile(path).readString("S", "k", {}), QStringLiteral("t"));
}

TEST_F(IniFileTest, Utf16FileEndingInHalfACharacter)
{
    // The trailing odd byte leaves half a UTF-16 code unit. Reading still finds k, the write still
    // succeeds, and the new key reads back.
    const QString path = file("\xFF\xFE" + utf16(QStringLiteral("[S]\nk=1"), true) + "A");
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("S", "k", 0), 1);
    EXPECT_EQ(ini.writeString("S", "n", "2"), QString());
    EXPECT_EQ(IniFile(path).readInteger("S", "n", 0), 2);
}

// A file that is there but cannot be read is not an empty one.
TEST_F(IniFileTest, UnreadableFileIsNeverWritten)
{
    const QByteArray before = "[Settings]\nCount=4\n";
    const QString path = file(before);
    // With write-only permission, the existing file is unreadable for an ordinary user.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    NoFileOverrides asUser;
    // Root can read the file despite its permissions, so the test is skipped when NoFileOverrides
    // cannot hold that back.
    if (!asUser.holds())
        GTEST_SKIP() << "root whose file overrides cannot be dropped here";
    IniFile ini(path);
    const QString error = QStringLiteral("Unable to read %1: Permission denied").arg(path);
    EXPECT_EQ(ini.readError(), error);
    // A write after a failed read returns the read error and does not rebuild the file from
    // nothing, which would drop its Count key.
    EXPECT_EQ(ini.writeString("Settings", "Data", "1"), error);
    EXPECT_EQ(ini.readInteger("Settings", "Count", -1), -1);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(ini.writeBool("Settings", "Bearer", true), error);  // still the file it could not read
    EXPECT_EQ(readAll(path), before);
}

TEST(DataFolder, PathsFollowTheProgramName)
{
    const QString documents = QStringLiteral("/home/ann/Documents/");
    // The data folder is the documents path followed by "Strivo/".
    EXPECT_EQ(DataFolderPath(documents), QStringLiteral("/home/ann/Documents/Strivo/"));
    EXPECT_EQ(SettingsFilePath(documents, "strivo"), QStringLiteral("/home/ann/Documents/Strivo/strivotips.ini"));
    // The program name is used as given, in front of "tips.ini", both in lower case and in mixed
    // case.
    EXPECT_EQ(SettingsFilePath(documents, "Label"), QStringLiteral("/home/ann/Documents/Strivo/Labeltips.ini"));

    EXPECT_EQ(SettingsFilePath(QString(), "strivo"), QString());  // cannot be determined
    // This documents path is 4081 characters long. The folder path can still be formed, but adding
    // the file name passes the length limit, and the empty result signals that.
    const QString deep = QStringLiteral("/") + QString(4080, u'd');
    EXPECT_NE(DataFolderPath(deep), QString());
    EXPECT_EQ(SettingsFilePath(deep, "strivo"), QString());  // past the path limit
}

TEST(DataInstall, AddsOnlyWhatIsMissing)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("share");
    const QString target = dir.filePath("Documents/Strivo");
    QDir().mkpath(source);
    writeAll(source + "/strivotips.ini", "[TipoftheDay]\nPosition=0\nMaximum=2\n[Tips]\n0=a\n1=b\n2=c\n");
    writeAll(source + "/5160.rtf", "{\\rtf1 shipped}");

    // On an empty target the folder is created and both shipped files are copied byte for byte; an
    // empty list means no problems were found.
    EXPECT_EQ(InstallDataFolder(source, target), QStringList());
    EXPECT_EQ(readAll(target + "/5160.rtf"), "{\\rtf1 shipped}");
    EXPECT_EQ(readAll(target + "/strivotips.ini"), readAll(source + "/strivotips.ini"));

    // The user's own state, an older tips file, and an edited template.
    const QByteArray users = "[TipoftheDay]\nPosition=7\nEnabled=0\n[Tips]\n0=my own tip\n[Settings]\nHeight=3\n";
    writeAll(target + "/strivotips.ini", users);
    writeAll(target + "/5160.rtf", "{\\rtf1 edited}");
    // The second install adds what the user's tips file lacks (tips 1 and 2 and Maximum). It keeps
    // the user's Position, tip 0 and Settings section, and it does not overwrite the edited
    // template.
    EXPECT_EQ(InstallDataFolder(source, target), QStringList());
    const IniFile merged(target + "/strivotips.ini");
    EXPECT_EQ(merged.readString("Tips", "0", {}), "my own tip");
    EXPECT_EQ(merged.readString("Tips", "2", {}), "c");
    EXPECT_EQ(merged.readInteger("TipoftheDay", "Position", 0), 7);
    EXPECT_EQ(merged.readInteger("TipoftheDay", "Maximum", 0), 2);
    EXPECT_EQ(merged.readInteger("Settings", "Height", 0), 3);
    EXPECT_EQ(readAll(target + "/5160.rtf"), "{\\rtf1 edited}");

    const QByteArray once = readAll(target + "/strivotips.ini");
    // A third run changes no byte, because nothing is missing any more.
    EXPECT_EQ(InstallDataFolder(source, target), QStringList());
    EXPECT_EQ(readAll(target + "/strivotips.ini"), once);

    // A settings file it cannot read is reported and left alone.
    ASSERT_TRUE(QFile::setPermissions(target + "/strivotips.ini", QFile::WriteOwner));
    NoFileOverrides asUser;
    if (!asUser.holds())
        GTEST_SKIP() << "root whose file overrides cannot be dropped here";
    // The unreadable settings file is reported and neither replaced nor merged; once its
    // permissions are restored, its bytes are shown to be unchanged.
    EXPECT_EQ(InstallDataFolder(source, target),
        QStringList {QStringLiteral("Unable to read %1/strivotips.ini: Permission denied").arg(target)});
    ASSERT_TRUE(QFile::setPermissions(target + "/strivotips.ini", QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(readAll(target + "/strivotips.ini"), once);
}

}  // namespace

namespace {

// The disk fills up while a template is copied: it is reported with its
// reason, no half template is left, and a later run adds it whole.
TEST(DataInstall, FullDiskLeavesNoHalfFile)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("share");
    const QString target = dir.filePath("Documents/Strivo");
    QDir().mkpath(source);
    // The template is larger than the 4096-byte limit used below, so copying it fails partway.
    const QByteArray big = "{\\rtf1 " + QByteArray(6000, 'x') + "}";
    writeAll(source + "/5160.rtf", big);
    const QStringList problems = WithFileSizeLimit(4096, [&] { return InstallDataFolder(source, target); });
    EXPECT_EQ(problems, QStringList {QStringLiteral("Unable to write to %1/5160.rtf: File too large").arg(target)});
    // The target holds no files at all, hidden ones included, so the partial copy was removed.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList());
    // Without the limit, the retry copies the template whole.
    EXPECT_EQ(InstallDataFolder(source, target), QStringList());
    EXPECT_EQ(readAll(target + "/5160.rtf"), big);
}

}  // namespace

namespace {

struct TipsLanguageCase {
    const char* name;
    QStringList languages;  // as QLocale::uiLanguages gives them
    const char* tip;  // the tip installed
};

// Makes gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const TipsLanguageCase& c, std::ostream* os) { *os << c.name; }

class DataInstallLanguageTest : public testing::TestWithParam<TipsLanguageCase> { };

// The tips in the first of the user's languages that the installation has
// them in, under the one name the program reads; never a second tips file.
TEST_P(DataInstallLanguageTest, InstallsTheTipsInTheUsersLanguage)
{
    const TipsLanguageCase& c = GetParam();
    QTemporaryDir dir;
    const QString source = dir.filePath("share");
    const QString target = dir.filePath("Documents/Strivo");
    QDir().mkpath(source);
    // Three tips files whose first tips differ: the default one, a German one and a Brazilian
    // Portuguese one.
    writeAll(source + "/strivotips.ini", "[TipoftheDay]\nMaximum=0\n[Tips]\n0=Make\n");
    writeAll(source + "/strivotips_de.ini", "[TipoftheDay]\nMaximum=0\n[Tips]\n0=Erstellen\n");
    writeAll(source + "/strivotips_pt_BR.ini", "[TipoftheDay]\nMaximum=0\n[Tips]\n0=Criar\n");
    writeAll(source + "/5160.rtf", "{\\rtf1 shipped}");

    EXPECT_EQ(InstallDataFolder(source, target, c.languages), QStringList());
    // Whatever the languages, only strivotips.ini is installed; the files with a language suffix
    // never appear under their own names.
    EXPECT_EQ(QDir(target).entryList(QDir::Files), (QStringList {"5160.rtf", "strivotips.ini"}));
    EXPECT_EQ(IniFile(target + "/strivotips.ini").readString("Tips", "0", {}), QString::fromUtf8(c.tip));
}

// Tags use hyphens while the shipped files use underscores. A region or script falls back to the
// bare language, pt-PT has neither its own file nor a bare-language file and so gets the default,
// and C and English also get the default.
INSTANTIATE_TEST_SUITE_P(Languages, DataInstallLanguageTest,
    testing::Values(TipsLanguageCase {"none", {}, "Make"}, TipsLanguageCase {"C", {"C"}, "Make"},
        TipsLanguageCase {"english", {"en-US", "en"}, "Make"},
        TipsLanguageCase {"german", {"de-DE", "de"}, "Erstellen"},
        // A country of its own falls back to the language's tips.
        TipsLanguageCase {"austrian", {"de-AT"}, "Erstellen"},
        TipsLanguageCase {"with_script", {"de-Latn-CH"}, "Erstellen"},
        TipsLanguageCase {"country_file", {"pt-BR"}, "Criar"}, TipsLanguageCase {"other_country", {"pt-PT"}, "Make"},
        // The user's first language without tips gives way to the next.
        TipsLanguageCase {"french_then_german", {"fr-FR", "de-DE"}, "Erstellen"}),
    [](const testing::TestParamInfo<TipsLanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
