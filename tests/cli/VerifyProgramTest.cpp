// strivo-encode --verify and --verify-after as a script runs them, on images
// strivo-encode exports itself and on files that hold no such symbol.

#include "SpawnedCommand.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

Result run(const std::string& program, const std::vector<std::string>& args, const QTemporaryDir& folder)
{
    std::vector<std::string> command {program};
    command.insert(command.end(), args.begin(), args.end());
    return runCommand(std::move(command), folder);
}

Result encode(const std::vector<std::string>& args, const QTemporaryDir& folder)
{
    return run(STRIVO_ENCODE, args, folder);
}

struct Kind {
    const char* name;
    std::vector<std::string> options;
    const char* data;
    const char* digits;
    std::vector<std::string> verify;  // what --verify is told of the symbol
};

const Kind kKinds[] = {
    {"standard", {"--checksum"}, "6035917", "60359179", {"--type", "standard", "--length", "8", "--checksum"}},
    {"human_readable", {"--type", "human"}, "8842017365", "8842017365", {"--type", "human", "--length", "6,10"}},
    {"bearer", {"--bearer", "--height", "c"}, "30719442", "30719442", {"--type", "standard", "--length", "8"}},
    {"itf14_box", {"--type", "itf14", "--bearer"}, "0761234500017", "07612345000176", {}},
};

struct Export {
    Kind kind;
    int dpi;
};

std::vector<Export> everyExport()
{
    std::vector<Export> exports;
    for (const Kind& kind : kKinds) {
        for (const int dpi : {203, 300, 600, 900, 1200})
            exports.push_back({kind, dpi});
    }
    return exports;
}

class Exports : public testing::TestWithParam<Export> { };

// Every image strivo-encode exports is drawn in whole printer dots with
// quiet zones of 11X: nothing keeps it from grade A.
TEST_P(Exports, GradeA)
{
    const Export& e = GetParam();
    QTemporaryDir folder;
    const std::string image = folder.filePath("code.png").toStdString();
    std::vector<std::string> args = e.kind.options;
    args.insert(args.end(), {"--dpi", std::to_string(e.dpi), "--export", image, e.kind.data});
    ASSERT_EQ(encode(args, folder).status, 0);
    std::vector<std::string> verify = {"--verify", image, "--json"};
    verify.insert(verify.end(), e.kind.verify.begin(), e.kind.verify.end());
    const Result graded = encode(verify, folder);
    EXPECT_EQ(graded.status, 0) << graded.err;
    EXPECT_NE(graded.out.find("\"data\":\"" + std::string(e.kind.digits) + "\""), std::string::npos) << graded.out;
    EXPECT_NE(graded.out.find("\"letter\":\"A\""), std::string::npos) << graded.out;
    EXPECT_NE(graded.out.find("\"dpi\":" + std::to_string(e.dpi) + ","), std::string::npos) << graded.out;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Exports, testing::ValuesIn(everyExport()), [](const testing::TestParamInfo<Export>& info) {
        return std::string(info.param.kind.name) + "_" + std::to_string(info.param.dpi);
    });

// Images of every type strivo-encode exports (and TIFF, from a scanner),
// which strivo-render reads with Qt.
TEST(VerifyFormats, EveryImageTypeGradesA)
{
    QTemporaryDir folder;
    for (const char* type : {"bmp", "gif", "jpg", "tif"}) {
        const std::string image = folder.filePath(QString("code.") + type).toStdString();
        const std::string exported = type == std::string("tif") ? folder.filePath("code.png").toStdString() : image;
        ASSERT_EQ(encode({"--type", "itf14", "--export", exported, "1234567890128"}, folder).status, 0);
        if (exported != image) {
            ASSERT_TRUE(QImage(QString::fromStdString(exported)).save(QString::fromStdString(image)));
        }
        const Result graded = encode({"--verify", image}, folder);
        EXPECT_EQ(graded.status, 0) << type << graded.err;
        EXPECT_NE(graded.out.find("Grade      4.0/10/660 (A)\n"), std::string::npos) << type << graded.out;
        EXPECT_NE(graded.out.find("not a certified verification"), std::string::npos);
    }
}

// A file holding no Interleaved 2 of 5 symbol, or no image, is a clear
// error of exit status 1 on standard error, and nothing is printed.
struct NoGrade {
    const char* name;
    std::function<bool(const std::string& path)> make;  // false: cannot be made here (skipped)
    std::string error;  // after "strivo-encode: " and before the path and newline
};

bool blankImage(const std::string& path)
{
    QImage white(800, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white.save(QString::fromStdString(path));
}

bool textFile(const std::string& path)
{
    std::ofstream(path) << "12345678901286\n";
    return true;
}

// Code 128 from zint, a symbology of four widths that no row reads as two.
bool code128(const std::string& path)
{
    if (QStandardPaths::findExecutable("zint").isEmpty())
        return false;
    return std::system(("zint -b 20 --scale=4 -d 12345678901286 -o " + path + " >/dev/null").c_str()) == 0;
}

const NoGrade kNoGrades[] = {
    {"blank_png", blankImage, "no ITF-14 found in "},
    {"code128_png", code128, "no ITF-14 found in "},
    {"text_named_png", textFile, "cannot read "},
    {"text_named_jpg", textFile, "cannot read "},
    {"missing", [](const std::string&) { return true; }, "cannot read "},
};

class NoSymbol : public testing::TestWithParam<NoGrade> { };

TEST_P(NoSymbol, IsAnErrorOfItsOwn)
{
    QTemporaryDir folder;
    const std::string name = GetParam().name;
    const std::string path = folder
                                 .filePath(QString::fromStdString(name == "text_named_jpg" ? "image.jpg"
                                         : name == "missing"                               ? "missing.png"
                                                                                           : "image.png"))
                                 .toStdString();
    if (name != "missing" && !GetParam().make(path))
        GTEST_SKIP() << "cannot make " << name << " here";
    const Result graded = encode({"--verify", path}, folder);
    EXPECT_EQ(graded.status, 1);
    EXPECT_EQ(graded.out, "");
    std::string expected = "strivo-encode: " + GetParam().error + path;
    if (name == "missing")
        expected += ": No such file or directory";
    else if (name.starts_with("text"))
        expected += ": not a PNG, BMP, JPEG, TIFF or GIF image";
    EXPECT_EQ(graded.err, expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(Files, NoSymbol, testing::ValuesIn(kNoGrades),
    [](const testing::TestParamInfo<NoGrade>& info) { return std::string(info.param.name); });

// Bars 2 dots narrower at 203 dpi: narrow bar 2, wide 8, narrow space 6,
// wide 12; a pair's S = 64, T = 7, ideal margin (10 - 4) / 2 = 3, so a
// narrow space keeps (7 - 6) / 3 = 33%: decodability 1 + (33 - 25) / 12 = 1.6.
// GS1's 1.5 passes it, 2.0 does not.
TEST(VerifyMinimum, BelowItIsExitStatusOne)
{
    QTemporaryDir folder;
    const std::string image = folder.filePath("thin.png").toStdString();
    ASSERT_EQ(
        encode({"--type", "itf14", "--dpi", "203", "--bar-reduction", "2", "--export", image, "1234567890128"}, folder)
            .status,
        0);
    const Result passes = encode({"--verify", image}, folder);
    EXPECT_EQ(passes.status, 0);
    EXPECT_NE(passes.out.find("Grade      1.6/10/660 (C), lowest: decodability\n"), std::string::npos) << passes.out;
    const Result fails = encode({"--verify", image, "--min-grade", "2"}, folder);
    EXPECT_EQ(fails.status, 1);
    EXPECT_EQ(fails.out, passes.out);
    EXPECT_EQ(fails.err, "strivo-encode: " + image + " grades 1.6/10/660, below the minimum 2.0\n");
}

// --verify-after grades each image of a batch as written, one line each.
TEST(VerifyAfter, GradesEveryFileOfABatch)
{
    QTemporaryDir folder;
    const std::string list = folder.filePath("list.txt").toStdString();
    std::ofstream(list) << "1234567890128\n0061414100041\n";
    const std::string pattern = folder.filePath("%n.png").toStdString();
    const std::string first = folder.filePath("00001.png").toStdString();
    const std::string second = folder.filePath("00002.png").toStdString();
    const Result graded = encode({"--type", "itf14", "--export", pattern, "--verify-after", "--batch", list}, folder);
    EXPECT_EQ(graded.status, 0) << graded.err;
    EXPECT_EQ(graded.out,
        first + ": 4.0/10/660 (A) 12345678901286\n" + second + ": 4.0/10/660 (A) 00614141000418\n"
            + "Note: graded from an image, not a certified verification of a print\n");
    const Result thin = encode({"--type", "itf14", "--dpi", "203", "--bar-reduction", "2", "--export", pattern,
                                   "--verify-after", "--min-grade", "2", "--json", "--batch", list},
        folder);
    EXPECT_EQ(thin.status, 1);
    EXPECT_NE(thin.out.find("{\"file\":\"" + second + "\",\"data\":\"00614141000418\""), std::string::npos);
    EXPECT_NE(
        thin.err.find("strivo-encode: " + second + " grades 1.6/10/660, below the minimum 2.0\n"), std::string::npos)
        << thin.err;
}

// Interleaved 2 of 5 reads a part of a symbol, cut or blanked between two
// digit pairs, as a symbol of its own; --verify takes a read of another
// length, or whose check digit does not hold, for a part and grades nothing.
// The ITF-14 14006381333938 exported at 600 dpi is 1950 pixels wide, its
// start at 212 and X = 12 pixels: 4X of start, seven pairs of 16X, then the
// stop. The parts below were worked out on that layout.
struct Part {
    const char* name;
    std::vector<std::string> made;  // the export's options and DATA
    std::function<QImage(const QImage&)> cut;
    std::vector<std::string> verify;  // --verify's options
    std::string error;  // after "strivo-encode: ", %s the file
    bool wholeGrades;  // the export itself grades A with the same options
};

// The image's columns from left to right (shares of its width) kept, with
// a white margin of 200 pixels either side, as the part of a scan.
std::function<QImage(const QImage&)> keep(double left, double right)
{
    return [left, right](const QImage& image) {
        const int from = int(left * image.width());
        const int to = int(right * image.width());
        QImage part(to - from + 400, image.height(), QImage::Format_RGB32);
        part.fill(Qt::white);
        QPainter painter(&part);
        painter.drawImage(200, 0, image, from, 0, to - from, image.height());
        return part;
    };
}

// A white band across the bars, from left to right (shares of the width).
std::function<QImage(const QImage&)> band(double left, double right)
{
    return [left, right](const QImage& image) {
        QImage banded = image.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&banded);
        const int from = int(left * image.width());
        painter.fillRect(from, 0, int(right * image.width()) - from, image.height(), Qt::white);
        return banded;
    };
}

QImage whole(const QImage& image) { return image; }

const std::vector<std::string> kItf14 = {"--type", "itf14", "1400638133393"};

const Part kParts[] = {
    // From 1170 (79.8X, inside the fifth pair) on: pairs 6 and 7, 3938.
    {"right_40_percent", kItf14, keep(0.6, 1), {}, "no ITF-14 found in %s (read 4 digits: part of a symbol?)", true},
    // Up to 1267 (88.0X, inside the sixth pair): pairs 1 to 5, 1400638133.
    {"left_65_percent", kItf14, keep(0, 0.65), {}, "no ITF-14 found in %s (read 10 digits: part of a symbol?)", true},
    // Blank from 731 to 789 (43.3X to 48.1X), inside the third pair: pairs 4 to 7 are left, 81333938.
    {"band_across", kItf14, band(0.375, 0.405), {}, "no ITF-14 found in %s (read 8 digits: part of a symbol?)", true},
    // 14 digits whose last is not the others' check digit (8).
    {"wrong_check_digit", {"--type", "standard", "14006381333939"}, whole, {},
        "no ITF-14 found in %s (read 14006381333939: its last digit is no check digit)", false},
    {"standard_part", {"--type", "standard", "14006381333938"}, keep(0.6, 1), {"--type", "standard", "--length", "14"},
        "no Interleaved 2 of 5 symbol of 14 digits found in %s (read 4 digits: part of a symbol?)", true},
    {"standard_longer", {"--type", "standard", "8842017365"}, whole, {"--type", "standard", "--length", "6,8"},
        "no Interleaved 2 of 5 symbol of 6 or 8 digits found in %s (read 10 digits)", false},
    {"standard_check_digit", {"--type", "standard", "8842017365"}, whole,
        {"--type", "standard", "--length", "10", "--checksum"},
        "no Interleaved 2 of 5 symbol of 10 digits found in %s (read 8842017365: its last digit is no check digit)",
        false},
};

class PartialRead : public testing::TestWithParam<Part> { };

TEST_P(PartialRead, IsNotGraded)
{
    QTemporaryDir folder;
    const std::string made = folder.filePath("made.png").toStdString();
    const std::string image = folder.filePath("part.png").toStdString();
    std::vector<std::string> args = {"--export", made};
    args.insert(args.end(), GetParam().made.begin(), GetParam().made.end());
    ASSERT_EQ(encode(args, folder).status, 0);
    ASSERT_TRUE(GetParam().cut(QImage(QString::fromStdString(made))).save(QString::fromStdString(image)));
    std::vector<std::string> verify = {"--verify", image};
    verify.insert(verify.end(), GetParam().verify.begin(), GetParam().verify.end());
    const Result graded = encode(verify, folder);
    EXPECT_EQ(graded.status, 1);
    EXPECT_EQ(graded.out, "");
    std::string error = GetParam().error;
    error.replace(error.find("%s"), 2, image);
    EXPECT_EQ(graded.err, "strivo-encode: " + error + "\n");
    if (!GetParam().wholeGrades)
        return;
    verify[1] = made;
    const Result whole = encode(verify, folder);
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_NE(whole.out.find("Grade      4.0/10/660 (A)\n"), std::string::npos) << whole.out;
}

INSTANTIATE_TEST_SUITE_P(Parts, PartialRead, testing::ValuesIn(kParts),
    [](const testing::TestParamInfo<Part>& info) { return std::string(info.param.name); });

// strivo-encode grades a PNG without starting strivo-render (and Qt); any
// other image needs it.
TEST(VerifyPng, NeedsNoRenderer)
{
    QTemporaryDir folder;
    const std::string png = folder.filePath("code.png").toStdString();
    const std::string jpeg = folder.filePath("code.jpg").toStdString();
    ASSERT_EQ(encode({"--export", png, "12345670"}, folder).status, 0);
    ASSERT_EQ(encode({"--export", jpeg, "12345670"}, folder).status, 0);
    const std::string alone = folder.filePath("strivo-encode").toStdString();
    fs::copy_file(STRIVO_ENCODE, alone);
    EXPECT_EQ(run(alone, {"--verify", png, "--type", "standard", "--length", "8"}, folder).status, 0);
    const Result other = run(alone, {"--verify", jpeg, "--type", "standard", "--length", "8"}, folder);
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find("cannot start"), std::string::npos) << other.err;
}

// A file name is bytes. What a UTF-8 decoder makes of "\xff" (U+FFFD) names
// another file, which stands beside it here with another code: the grade is
// the named file's, and the JSON, valid UTF-8, gives the name back to
// Python's os.fsencode byte for byte.
struct NamedImage {
    const char* name;
    const char* extension;
};

const NamedImage kNamedImages[] = {{"png", ".png"}, {"jpeg", ".jpg"}, {"bmp", ".bmp"}, {"gif", ".gif"}};

void PrintTo(const NamedImage& c, std::ostream* os) { *os << c.name; }

// The JSON object's file name as bytes, a newline and its data, as Python
// reads them from the output, which must be UTF-8.
std::string fileAndDataOf(const std::string& jsonPath, const QTemporaryDir& folder)
{
    const Result read = run(STRIVO_PYTHON,
        {"-c",
            "import json, os, sys\n"
            "with open(sys.argv[1], encoding='utf-8') as f:\n"
            "    d = json.loads(f.readline())\n"
            "sys.stdout.buffer.write(os.fsencode(d['file']) + b'\\n' + d['data'].encode())\n",
            jsonPath},
        folder);
    EXPECT_EQ(read.status, 0) << read.err;
    return read.out;
}

// Qt cannot name such files to remove them: the folder's content goes first.
struct RemovedContent {
    std::string folder;
    ~RemovedContent()
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
    }
};

class NameNotUtf8 : public testing::TestWithParam<NamedImage> { };

TEST_P(NameNotUtf8, GradesThatFile)
{
    QTemporaryDir folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    const RemovedContent removed {base};
    const std::string image = base + "/j\xff" + GetParam().extension;
    const std::string other = base + "/j\xEF\xBF\xBD" + GetParam().extension;
    ASSERT_EQ(encode({"--export", other, "30719442"}, folder).status, 0);
    ASSERT_EQ(encode({"--export", image, "12345670"}, folder).status, 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(base), fs::directory_iterator()), 4);  // with stdout and stderr

    const Result graded = encode({"--verify", image, "--type", "standard", "--length", "8", "--json"}, folder);
    EXPECT_EQ(graded.status, 0) << graded.err;
    const std::string json = base + "/grade.json";
    std::ofstream(json, std::ios::binary) << graded.out;
    EXPECT_EQ(fileAndDataOf(json, folder), image + "\n12345670");
}

INSTANTIATE_TEST_SUITE_P(Images, NameNotUtf8, testing::ValuesIn(kNamedImages),
    [](const auto& info) { return std::string(info.param.name); });

// The same for each file of a batch, named by the pattern's bytes and %d.
TEST(NameNotUtf8After, GradesEveryFileAsNamed)
{
    QTemporaryDir folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    const RemovedContent removed {base};
    const std::string list = base + "/list.txt";
    std::ofstream(list) << "12345670\n";
    const std::string image = base + "/\xc3\xa9\xff\xed\xb2\x80-12345670.png";
    const Result graded = encode(
        {"--export", base + "/\xc3\xa9\xff\xed\xb2\x80-%d.png", "--verify-after", "--json", "--batch", list}, folder);
    EXPECT_EQ(graded.status, 0) << graded.err;
    EXPECT_TRUE(fs::is_regular_file(image));
    const std::string json = base + "/grade.json";
    std::ofstream(json, std::ios::binary) << graded.out;
    EXPECT_EQ(fileAndDataOf(json, folder), image + "\n12345670");
}

}  // namespace
