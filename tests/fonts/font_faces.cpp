// Loads the barcode fonts as the program does and prints, for each family,
// the font files fontconfig offers this process and the revision of the face
// Qt draws it with. usage: font_faces FONT_DIR [--read-first]
// --read-first: Qt reads the font list before the fonts are loaded.
#include "encoding/FontSelection.h"
#include "output/BarcodeFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QtEndian>

#include <cstdio>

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
    loadBarcodeFonts(args.at(1));
    // The rest of the desktop's fonts and fontconfig's rules stay: Arial is
    // still Liberation Sans.
    std::printf("# Arial\t%s\t%s\n", qPrintable(QFontInfo(QFont(QStringLiteral("Arial"))).family()),
                qPrintable(fontFilesOffering(QStringLiteral("Liberation Sans")).join(u'|')));
    for (const std::string& name : AllFontFamilies()) {
        const QString family = QString::fromStdString(name);
        const QByteArray head = QRawFont::fromFont(barcodeFont(family, 24)).fontTable("head");
        const quint32 revision = head.size() >= 8 ? qFromBigEndian<quint32>(head.constData() + 4) : 0;
        std::printf("%s\t%s\t%08x\n", qPrintable(family), qPrintable(fontFilesOffering(family).join(u'|')),
                    revision);
    }
    return 0;
}
