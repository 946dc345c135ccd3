#include "drawing/SamplePage.h"

#include <gtest/gtest.h>

namespace {

// Letter paper at 600 dpi.
constexpr int kPage600 = 6600;
// Samples that fit between their lines at 600 dpi (advances of 238, 238, 357,
// 357 and 476 pixels), as the 25i families do.
constexpr SampleHeights kFitting600 = {200, 230, 300, 350, 400, 450};

QList<int> sampleTops(const QList<SampleRun>& runs)
{
    QList<int> tops;
    for (const SampleRun& run : runs) {
        if (run.barcode)
            tops.append(run.topLeft.y());
    }
    return tops;
}

QList<int> samplePages(const QList<SampleRun>& runs)
{
    QList<int> pages;
    for (const SampleRun& run : runs) {
        if (run.barcode)
            pages.append(run.page);
    }
    return pages;
}

TEST(SamplePageLayout, SixSamplesAt600DpiAsWorkedOut)
{
    SampleContent content;
    content.encoded = QStringLiteral("{-C}");
    content.family = QStringLiteral("Strivo 25i d");
    const QList<SampleRun> runs = SamplePageLayout(content, 600, 600, kPage600, kFitting600);
    EXPECT_EQ(sampleTops(runs), (QList<int> {2261, 2499, 2737, 3094, 3451, 3927}));
    EXPECT_EQ(samplePages(runs), (QList<int> {0, 0, 0, 0, 0, 0}));
    for (const SampleRun& run : runs) {
        if (run.barcode) {
            EXPECT_EQ(run.topLeft.x(), 900);
            EXPECT_EQ(run.family, QStringLiteral("Strivo 25i d"));
            EXPECT_EQ(run.text, QStringLiteral("{-C}"));
        } else {
            EXPECT_EQ(run.topLeft.x(), 300) << run.text.toStdString();
            EXPECT_EQ(run.family, QStringLiteral("Arial"));
        }
    }
    QList<int> sizes;
    for (const SampleRun& run : runs) {
        if (run.barcode)
            sizes.append(run.pointSize);
    }
    EXPECT_EQ(sizes, (QList<int> {16, 20, 24, 28, 32, 36}));
    EXPECT_EQ(runs.first().topLeft.y(), 2 * 119);
    EXPECT_EQ(runs.first().pointSize, 24);
}

TEST(SamplePageLayout, Itf14AndTallestMoveTheSamplesDown)
{
    SampleContent content;
    content.itf14 = true;
    content.tallest = true;
    const QList<SampleRun> runs = SamplePageLayout(content, 600, 600, kPage600, kFitting600);
    EXPECT_EQ(sampleTops(runs).last(), 4879);  // line 41
    EXPECT_EQ(sampleTops(runs).first(), 22 * 119);
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const SampleRun& r) {
        return r.topLeft.y() == 15 * 119 && r.text == QStringLiteral("not used at the retail point of sale.");
    }));
}

TEST(SamplePageLayout, PitchFollowsVerticalAndMarginsHorizontalResolution)
{
    // 300 x 600 dpi: h = 100, p = 119, u = 30. At 300 dpi h = 50 gives p = 59.
    const auto first = [](int dpiX, int dpiY) {
        return SamplePageLayout(SampleContent {}, dpiX, dpiY, 11 * dpiY, SampleHeights {}).first().topLeft;
    };
    EXPECT_EQ(first(300, 600), QPoint(150, 238));
    EXPECT_EQ(first(300, 300), QPoint(150, 118));
    // 72 dpi: h = 12, 1.2h = 14.4 rounds down to 14; 360 dpi: 1.2h = 72 is whole, so 71.
    EXPECT_EQ(first(72, 72).y(), 28);
    EXPECT_EQ(first(360, 360).y(), 142);
}

TEST(SamplePageLayout, InfoLinesShowWhatTheWindowHoldsNow)
{
    SampleContent content;
    content.input = QStringLiteral("12-34 56 edited");
    content.encoded = QStringLiteral("{-CY}");
    content.family = QStringLiteral("Strivo Bearer 25i c HR");
    QStringList texts;
    for (const SampleRun& run : SamplePageLayout(content, 600, 600, kPage600, kFitting600))
        texts << run.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Font name: Strivo Bearer 25i c HR")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Bar code data: 12-34 56 edited")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Data encoding: {-CY}")));
    EXPECT_TRUE(texts.contains(QStringLiteral("36 points:")));
    EXPECT_TRUE(
        texts.contains(QStringLiteral("Strivo is a high density numeric bar code. It can only encode numbers, and ")));
}

// Samples taller than the lines give them, and pages too short for all six.
struct AdvanceCase {
    const char* name;
    bool itf14;
    bool tallest;
    int pageHeight;
    SampleHeights heights;
    QList<int> tops;
    QList<int> pages;
};

// 600 dpi: line pitch 119, the samples start on line 19 (2261) or, for
// ITF-14, line 22 (2618); a tenth of an inch is 60.
const AdvanceCase kAdvanceCases[] = {
    // 0: each exactly as tall as its advance: touching is not overlapping.
    {"exactly_the_advance", false, false, kPage600, {238, 238, 357, 357, 476, 500},
        {2261, 2499, 2737, 3094, 3451, 3927}, {0, 0, 0, 0, 0, 0}},
    // 1: one pixel more pushes the next sample to 60 below its bottom; the
    // rest stay the described lines apart.
    {"one_pixel_taller", false, false, kPage600, {239, 200, 300, 350, 400, 450}, {2261, 2560, 2798, 3155, 3512, 3988},
        {0, 0, 0, 0, 0, 0}},
    // 2: ITF-14 d (2.95 em) at 16 to 36 points: every sample below the one
    // before; the 36-point one would end at 6753, past 6600, so it starts page 2.
    {"itf14_d_letter", true, false, kPage600, {393, 492, 590, 688, 787, 885}, {2618, 3071, 3623, 4273, 5021, 2618},
        {0, 0, 0, 0, 0, 1}},
    // 3: the same on A4 (7016): all on one page.
    {"itf14_d_a4", true, false, 7016, {393, 492, 590, 688, 787, 885}, {2618, 3071, 3623, 4273, 5021, 5868},
        {0, 0, 0, 0, 0, 0}},
    // 4: ITF-14 f (3.89 em) with height F's wider lines: pushed all the same.
    {"itf14_f_letter", true, true, kPage600, {519, 648, 778, 908, 1037, 1167}, {2618, 3197, 3905, 4743, 2618, 3715},
        {0, 0, 0, 0, 1, 1}},
    // 5: a page with room for a single sample: one per page.
    {"one_per_page", true, false, 3100, {400, 400, 400, 400, 400, 400}, {2618, 2618, 2618, 2618, 2618, 2618},
        {0, 1, 2, 3, 4, 5}},
    // 6: samples taller than the room below the header: each printed, cut
    // off at the bottom, on a page of its own; none pushed on for ever.
    {"taller_than_the_page", false, false, 2500, {700, 700, 700, 700, 700, 700}, {2261, 2261, 2261, 2261, 2261, 2261},
        {0, 1, 2, 3, 4, 5}},
    // 7: 25i samples that fit on the lines but not on a short page.
    {"fitting_on_a_short_page", false, false, 3300, kFitting600, {2261, 2499, 2737, 2261, 2618, 2261},
        {0, 0, 0, 1, 1, 2}},
};

class SampleAdvanceTest : public testing::TestWithParam<AdvanceCase> { };

TEST_P(SampleAdvanceTest, NoSampleOverlapsOrRunsOffAPageItFits)
{
    const AdvanceCase& c = GetParam();
    SampleContent content;
    content.itf14 = c.itf14;
    content.tallest = c.tallest;
    const QList<SampleRun> runs = SamplePageLayout(content, 600, 600, c.pageHeight, c.heights);
    EXPECT_EQ(sampleTops(runs), c.tops);
    EXPECT_EQ(samplePages(runs), c.pages);
    // Each label stands beside its sample.
    for (qsizetype i = 0; i + 1 < runs.size(); ++i) {
        if (runs[i + 1].barcode) {
            EXPECT_EQ(runs[i].text, QStringLiteral("%1 points:").arg(runs[i + 1].pointSize));
            EXPECT_EQ(runs[i].topLeft.y(), runs[i + 1].topLeft.y());
            EXPECT_EQ(runs[i].page, runs[i + 1].page);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SampleAdvanceTest, testing::ValuesIn(kAdvanceCases),
    [](const testing::TestParamInfo<AdvanceCase>& info) { return std::string(info.param.name); });

// Letter at 600 dpi is 5100 pixels wide: with the left margin of 300 kept
// on the right too, a sample starting at 900 may reach 4800, 3900 wide.
TEST(SamplePageLayout, SamplesTooWideForThePageAreLeftOutWithANote)
{
    SampleContent content;
    content.itf14 = true;
    content.encoded = QStringLiteral("~{-CYo¡-w}~");
    content.family = QStringLiteral("Strivo ITF14 d");
    const SampleHeights itf14d = {393, 492, 590, 688, 787, 885};
    const QList<SampleRun> runs =
        SamplePageLayout(content, 600, 600, kPage600, itf14d, 5100, {2000, 2600, 3300, 3900, 3901, 4500});
    EXPECT_EQ(SamplesLeftOut(runs), (QList<int> {32, 36}));
    // 28 points as in the ITF-14 d case; 32 follows its bottom (4273 + 688 +
    // 60), and 36 keeps its line advance (4 x 119) below 32's note, on the
    // same page, since a note is no taller than its label.
    EXPECT_EQ(sampleTops(runs), (QList<int> {2618, 3071, 3623, 4273}));
    QList<std::pair<int, int>> notes;
    for (const SampleRun& run : runs) {
        EXPECT_EQ(run.page, 0);
        if (run.leftOut) {
            EXPECT_EQ(run.text, QLatin1String(kSampleTooWide));
            EXPECT_EQ(run.family, QStringLiteral("Arial"));
            EXPECT_FALSE(run.barcode);
            EXPECT_EQ(run.topLeft.x(), 900);
            notes.append({run.leftOut, run.topLeft.y()});
        }
    }
    EXPECT_EQ(notes, (QList<std::pair<int, int>> {{32, 5021}, {36, 5497}}));

    // No width given, nothing is left out: the layout of a page of any width.
    EXPECT_TRUE(SamplesLeftOut(SamplePageLayout(content, 600, 600, kPage600, itf14d)).isEmpty());
}

TEST(SamplePageLayout, FurtherPagesRepeatEverythingAboveTheSamples)
{
    SampleContent content;
    content.itf14 = true;
    content.input = QStringLiteral("1234567890128");
    content.encoded = QStringLiteral("~{-CYo¡-w}~");
    content.family = QStringLiteral("Strivo ITF14 f");
    const QList<SampleRun> runs = SamplePageLayout(content, 600, 600, 3100, {400, 400, 400, 400, 400, 400});
    QList<SampleRun> header;
    for (const SampleRun& run : runs) {
        if (run.page == 0 && run.topLeft.y() < 22 * 119)
            header.append(run);
    }
    ASSERT_EQ(header.size(), 12);
    for (int page = 1; page < 6; ++page) {
        qsizetype matched = 0;
        for (const SampleRun& run : runs) {
            if (run.page != page || run.topLeft.y() >= 22 * 119)
                continue;
            const SampleRun& first = header[matched++];
            EXPECT_EQ(run.text, first.text);
            EXPECT_EQ(run.topLeft, first.topLeft);
            EXPECT_EQ(run.pointSize, first.pointSize);
        }
        EXPECT_EQ(matched, header.size()) << "page " << page;
    }
}

struct TypeCase {
    bool human, itf14, bearer, checksum;
    const char* text;
};

TEST(SampleTypeText, FirstMatchingRowThenHumanReadable)
{
    const TypeCase cases[] = {
        {false, true, true, true, "ITF-14 with closed box"},
        {true, true, false, true, "ITF-14"},
        {false, false, true, true, "Strivo, with bearer bars and checksum"},
        {true, false, true, false, "Strivo, with bearer bars, human readable"},
        {false, false, false, true, "Strivo, with checksum"},
        {true, false, false, false, "Strivo, human readable"},
        {false, false, false, false, "Strivo"},
    };
    for (const TypeCase& c : cases) {
        SampleContent content;
        content.humanReadable = c.human;
        content.itf14 = c.itf14;
        content.bearer = c.bearer;
        content.checksum = c.checksum;
        EXPECT_EQ(SampleTypeText(content), QString::fromLatin1(c.text));
    }
}

}  // namespace
