/*
 * Locates the PDF manual and the HTML help relative to the program's folder, and opens the first
 * choice the desktop accepts. Where none opens, it shows a message naming the manual's path.
 */
#include "info/Help.h"

#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ManualPath()
{
    // Installed beside the data: bin/../share/strivo/strivois.pdf.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/strivo/strivois.pdf"));
    // Only the installed path is checked. The fallback, strivois.pdf in the current folder, is
    // returned whether it exists or not, and NoHelpViewerText names whichever path was chosen.
    return QFileInfo::exists(installed) ? QDir::cleanPath(installed)
                                        : QDir::current().absoluteFilePath(QStringLiteral("strivois.pdf"));
}

QString HtmlHelpIndex()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/strivo/help/index.html"));
}

QString NoHelpViewerText()
{
    return QCoreApplication::translate("Help",
        "No web browser or PDF viewer on this desktop opens the help. The manual is the file %1: open it with a "
        "PDF viewer or print it.")
        .arg(QDir::toNativeSeparators(ManualPath()));
}

bool OpenHelp(Desktop& desktop, const QList<QUrl>& choices)
{
    // An empty list goes straight to the error message.
    for (const QUrl& choice : choices) {
        if (desktop.openUrl(choice))
            return true;
    }
    desktop.showError(NoHelpViewerText());
    return false;
}
