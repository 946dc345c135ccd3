/*
 * Checks the sample page layout at fixed resolutions: where each barcode sample and information
 * line lands, with its font and point size; how ITF-14 and the tallest height push the samples
 * down; how the line pitch follows the vertical resolution; and which type text each set of
 * options produces.
 */
#include "output/SamplePage.h"

#include <gtest/gtest.h>

namespace {

// Keeps the tops of the barcode runs only, in layout order, so the list can be compared with the
// six sample positions.
QList<int> sampleTops(const QList<SampleRun>& runs)
{
    QList<int> tops;
    for (const SampleRun& run : runs) {
        if (run.barcode)
            tops.append(run.topLeft.y());
    }
    return tops;
}

TEST(SamplePageLayout, SixSamplesAt600DpiAsWorkedOut)
{
    SampleContent content;
    content.encoded = QStringLiteral("{-C}");
    content.family = QStringLiteral("Strivo 25i d");
    const QList<SampleRun> runs = SamplePageLayout(content, 600, 600);
    EXPECT_EQ(sampleTops(runs), (QList<int>{2261, 2499, 2737, 3094, 3451, 3927}));
    for (const SampleRun& run : runs) {
        if (run.barcode) {
            // 900 dots at 600 dpi is 1.5 inches, and the text column's 300 is half an inch.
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
    EXPECT_EQ(sizes, (QList<int>{16, 20, 24, 28, 32, 36}));
    EXPECT_EQ(runs.first().topLeft.y(), 2 * 119);
    EXPECT_EQ(runs.first().pointSize, 24);
}

TEST(SamplePageLayout, Itf14AndTallestMoveTheSamplesDown)
{
    SampleContent content;
    content.itf14 = true;
    content.tallest = true;
    const QList<SampleRun> runs = SamplePageLayout(content, 600, 600);
    EXPECT_EQ(sampleTops(runs).last(), 4879);  // line 41
    EXPECT_EQ(sampleTops(runs).first(), 22 * 119);
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const SampleRun& r) {
        return r.topLeft.y() == 15 * 119 && r.text == QStringLiteral("not used at the retail point of sale.");
    }));
}

TEST(SamplePageLayout, PitchFollowsVerticalAndMarginsHorizontalResolution)
{
    // 300 x 600 dpi: h = 100, p = 119, u = 30. At 300 dpi h = 50 gives p = 59.
    const QList<SampleRun> runs = SamplePageLayout(SampleContent{}, 300, 600);
    EXPECT_EQ(runs.first().topLeft, QPoint(150, 238));
    EXPECT_EQ(SamplePageLayout(SampleContent{}, 300, 300).first().topLeft, QPoint(150, 118));
    // 72 dpi: h = 12, 1.2h = 14.4 rounds down to 14; 360 dpi: 1.2h = 72 is whole, so 71.
    EXPECT_EQ(SamplePageLayout(SampleContent{}, 72, 72).first().topLeft.y(), 28);
    // 142 is 2 × 71, and the 28 above is 2 × 14. Both follow from a pitch of (6h − 1) / 5 in
    // integer division.
    EXPECT_EQ(SamplePageLayout(SampleContent{}, 360, 360).first().topLeft.y(), 142);
}

TEST(SamplePageLayout, InfoLinesShowWhatTheWindowHoldsNow)
{
    SampleContent content;
    content.input = QStringLiteral("12-34 56 edited");
    content.encoded = QStringLiteral("{-CY}");
    content.family = QStringLiteral("Strivo Bearer 25i c HR");
    QStringList texts;
    for (const SampleRun& run : SamplePageLayout(content, 600, 600))
        texts << run.text;
    // Each information line echoes its content field verbatim after a fixed label.
    EXPECT_TRUE(texts.contains(QStringLiteral("Font name: Strivo Bearer 25i c HR")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Bar code data: 12-34 56 edited")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Data encoding: {-CY}")));
    EXPECT_TRUE(texts.contains(QStringLiteral("36 points:")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Strivo is a high density numeric bar code. It can only encode numbers, and ")));
}

// One row of flags, with the type text that SampleTypeText must give for them.
struct TypeCase {
    bool human, itf14, bearer, checksum;
    const char* text;
};

TEST(SampleTypeText, FirstMatchingRowThenHumanReadable)
{
    // In these rows the ITF-14 texts never mention human readable or checksum, and the bearer flag
    // alone adds the closed box.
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
