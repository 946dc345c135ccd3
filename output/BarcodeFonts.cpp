/*
 * Finds the barcode font folder relative to the program, registers its TrueType files with Qt for
 * this process only, and builds fonts for the families they add. loadBarcodeFonts defaults to
 * barcodeFontFolder's answer, and barcodeFont accepts any family name, whether loaded or not.
 */
#include "output/BarcodeFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

QString barcodeFontFolder()
{
    // The build tree keeps them beside the data; a package puts them where
    // fontconfig finds them for every program.
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString built = bin.absoluteFilePath(QStringLiteral("../share/strivo/fonts"));
    // The build-tree folder wins whenever it exists; otherwise the installed path is returned
    // unchecked, so it may not exist either.
    return QFileInfo(built).isDir() ? built : bin.absoluteFilePath(QStringLiteral("../share/fonts/truetype/strivo"));
}

QStringList loadBarcodeFonts(const QString& folder)
{
    QStringList families;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.absoluteFilePath(file));
        // A file Qt rejects gets id -1 and is skipped silently; QDir::Name keeps the order of
        // families fixed.
        if (id >= 0)
            families += QFontDatabase::applicationFontFamilies(id);
    }
    return families;
}

QFont barcodeFont(const QString& family, int pointSize)
{
    QFont font(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
