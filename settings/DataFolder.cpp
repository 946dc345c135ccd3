/*
 * Builds the paths of the data folder under a given Documents folder and of the files in it. Each
 * function returns empty when the Documents folder is empty or when the UTF-8 path would not fit
 * PATH_MAX, and DataFilePath and SettingsFilePath pass that empty result on.
 */
#include "settings/DataFolder.h"

#include <climits>

namespace {

// PATH_MAX counts the terminating NUL.
bool fitsPathLimit(const QString& path) { return path.toUtf8().size() < PATH_MAX; }

}  // namespace

QString DataFolderPath(const QString& documentsFolder)
{
    QString documents = documentsFolder;
    if (documents.isEmpty())
        return {};
    // Trailing slashes go, but a lone "/" stays, so "/home/u//" gives "/home/u/Strivo/".
    while (documents.endsWith(u'/') && documents.size() > 1)
        documents.chop(1);
    const QString folder = documents + QStringLiteral("/Strivo/");
    return fitsPathLimit(folder) ? folder : QString();
}

QString DataFilePath(const QString& documents, const QString& fileName)
{
    const QString folder = DataFolderPath(documents);
    if (folder.isEmpty())
        return {};
    const QString path = folder + fileName;
    return fitsPathLimit(path) ? path : QString();
}

QString SettingsFilePath(const QString& documents, const QString& programName)
{
    return DataFilePath(documents, programName + QStringLiteral("tips.ini"));
}
