// Loads the barcode fonts as the program does and prints, for each family,
// the font files fontconfig offers this process and the revision of the face
// Qt draws it with. usage: font_faces FONT_DIR [--read-first] [--when-used]
// --read-first: Qt reads the font list before the fonts are loaded.
// --when-used: each family is loaded when first used, as in the program, and
// the number of families loaded before any is used is printed first.
#include "drawing/BarcodeFonts.h"
#include "encoding/FontSelection.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QtEndian>

#include <cstdio>

namespace {

// Families for which fontconfig offers this process a file of the folder:
// the ones it has loaded from there.
int loadedFrom(const QString& folder)
{
    const QString own = QDir(folder).canonicalPath();
    int loaded = 0;
    for (const std::string& family : AllFontFamilies()) {
        for (const QString& file : fontFilesOffering(QString::fromStdString(family))) {
            if (QFileInfo(file).canonicalPath() == own) {
                ++loaded;
                break;
            }
        }
    }
    return loaded;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: font_faces FONT_DIR [--read-first]\n", stderr);
        return 2;
    }
    if (args.contains(QStringLiteral("--read-first")))
        std::printf("# %lld families before loading\n", static_cast<long long>(QFontDatabase::families().size()));
    if (args.contains(QStringLiteral("--when-used"))) {
        loadBarcodeFontsWhenUsed(args.at(1));
        std::printf("# loaded before use\t%d\n", loadedFrom(args.at(1)));
    } else {
        loadBarcodeFonts(args.at(1));
    }
    QHash<QString, quint32> revisions;
    for (const std::string& name : AllFontFamilies()) {
        const QString family = QString::fromStdString(name);
        const QByteArray head = QRawFont::fromFont(barcodeFont(family, 24)).fontTable("head");
        revisions.insert(family, head.size() >= 8 ? qFromBigEndian<quint32>(head.constData() + 4) : 0);
    }
    // Once every family is loaded: the rest of the desktop's fonts and
    // fontconfig's rules stay (Arial still stands for the family fontconfig
    // gives it), and loading one family took no other's face away.
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    std::printf("# Arial\t%s\t%s\n", qPrintable(arial), qPrintable(fontFilesOffering(arial).join(u'|')));
    for (const std::string& name : AllFontFamilies()) {
        const QString family = QString::fromStdString(name);
        std::printf("%s\t%s\t%08x\n", qPrintable(family), qPrintable(fontFilesOffering(family).join(u'|')),
            revisions.value(family));
    }
    return 0;
}
