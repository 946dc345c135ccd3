/*
 * Installs the barcode fonts for the user. copyFile writes each file through QSaveFile,
 * InstallBarcodeFonts copies every *.ttf and then has the Desktop refresh the font cache, and
 * FontInstallOffer asks the user before calling it. installed and fontFolder are public so they
 * can be replaced, and m_settled ends the offers once the fonts are found or the user has
 * answered.
 */
#include "output/FontInstall.h"

#include "drawing/BarcodeFonts.h"
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// Written whole or not at all: a half-copied font would break the family
// for every program.
QString copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QSaveFile target(to);
    // Comparing the count with the source size catches a short write; without a commit, QSaveFile
    // leaves any existing file as it was.
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) != source.size() || !target.commit())
        return target.errorString();
    return {};
}

}  // namespace

QString InstallBarcodeFonts(Desktop& desktop, const QString& from, const QString& to)
{
    const QString failed =
        QCoreApplication::translate("FontInstallOffer", "Unable to install the bar code fonts in %1:\n%2");
    if (!QDir().mkpath(to))
        return failed.arg(
            QDir::toNativeSeparators(to), QCoreApplication::translate("FontInstallOffer", "the folder cannot be made"));
    const QDir source(from);
    const QStringList names = source.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return failed.arg(QDir::toNativeSeparators(to),
            QCoreApplication::translate("FontInstallOffer", "no font files in %1").arg(from));
    // The first failing file stops the loop, and the files copied before it stay in the folder.
    for (const QString& name : names) {
        const QString target = QDir(to).filePath(name);
        if (const QString reason = copyFile(source.filePath(name), target); !reason.isEmpty())
            return failed.arg(QDir::toNativeSeparators(target), reason);
    }
    if (!desktop.refreshFontCache(to))
        return failed.arg(QDir::toNativeSeparators(to),
            QCoreApplication::translate("FontInstallOffer", "fc-cache could not update the font list"));
    return {};
}

FontInstallOffer::FontInstallOffer(Desktop& desktop)
    : installed([] { return barcodeFamiliesInstalled(); })
    , fontFolder(barcodeFontFolder())
    , m_desktop(desktop)
{
}

void FontInstallOffer::offerIfMissing(QPoint topLeft)
{
    if (m_settled)
        return;
    const QString target = m_desktop.userFontFolder();
    // Without a user font folder this returns before m_settled is set, so a later call checks
    // again.
    if (target.isEmpty())
        return;
    // Set before the check, so a found installation or any answer, including one whose install
    // then fails, ends the offers for this run.
    m_settled = true;
    if (installed())
        return;
    const bool yes = m_desktop.confirm(QCoreApplication::translate("FontInstallOffer", "Bar Code Fonts"),
        QCoreApplication::translate("FontInstallOffer",
            "The bar code fonts are not installed for your other programs: a word\n"
            "processor shows the bar code as letters. Install them for you now?"),
        topLeft);
    if (!yes)
        return;
    if (const QString error = InstallBarcodeFonts(m_desktop, fontFolder, target); !error.isEmpty())
        m_desktop.showError(error);
}
