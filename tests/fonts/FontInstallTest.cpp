/*
 * Runs the font install offer against the real font cache. A fake desktop records confirmations
 * and errors but refreshes through the system, and fc-list judges whether other programs now see
 * the family.
 */
#include "FakeDesktop.h"

#include "drawing/BarcodeFonts.h"
#include "output/FontInstall.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

// Run in a private home with the fonts installed for the desktop and without:
// fc-list, as any other program sees the fonts, is the judge.
class TestFontInstall : public QObject {
    Q_OBJECT

private slots:
    void acceptedOfferInstallsForOtherPrograms();
};

namespace {

// Lists family names with fc-list and looks for an exact line; a timeout counts as not listed.
bool listedForOtherPrograms(const QString& family)
{
    QProcess list;
    list.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
    if (!list.waitForFinished(60000))
        return false;
    return QString::fromUtf8(list.readAllStandardOutput()).split(u'\n').contains(family);
}

}  // namespace

void TestFontInstall::acceptedOfferInstallsForOtherPrograms()
{
    const QString family = QStringLiteral("Strivo 25i d HR");
    const bool installedBefore = listedForOtherPrograms(family);
    // The program's own check must agree with fc-list before the offer runs.
    QCOMPARE(barcodeFamiliesInstalled(), installedBefore);

    SystemDesktop system;
    const QString folder = system.userFontFolder();
    QCOMPARE(folder, qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/fonts/strivo"));
    FakeDesktop desktop;
    desktop.fontFolder = folder;
    desktop.refreshes = [&](const QString& fonts) { return system.refreshFontCache(fonts); };
    FontInstallOffer offer(desktop);
    offer.offerIfMissing({});
    // Confirmation is asked only when the family was missing; afterwards fc-list must list it
    // either way.
    QCOMPARE(desktop.confirmations.size(), installedBefore ? 0 : 1);
    QCOMPARE(desktop.errors, QStringList());
    QVERIFY(listedForOtherPrograms(family));
}

QTEST_MAIN(TestFontInstall)
#include "FontInstallTest.moc"
