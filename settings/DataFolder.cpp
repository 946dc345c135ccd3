#include "settings/DataFolder.h"

#include "platform/Desktop.h"

#include <climits>

namespace {

// PATH_MAX counts the terminating NUL.
bool fitsPathLimit(const QString& path) { return path.toUtf8().size() < PATH_MAX; }

}  // namespace

QString DataFolderPath(Desktop& desktop)
{
    QString documents = desktop.documentsFolder();
    if (documents.isEmpty())
        return {};
    while (documents.endsWith(u'/') && documents.size() > 1)
        documents.chop(1);
    const QString folder = documents + QStringLiteral("/Strivo/");
    return fitsPathLimit(folder) ? folder : QString();
}

QString DataFilePath(Desktop& desktop, const QString& fileName)
{
    const QString folder = DataFolderPath(desktop);
    if (folder.isEmpty())
        return {};
    const QString path = folder + fileName;
    return fitsPathLimit(path) ? path : QString();
}

QString SettingsFilePath(Desktop& desktop)
{
    return DataFilePath(desktop, desktop.programName() + QStringLiteral("tips.ini"));
}
