#include "drawing/BarcodeVector.h"

#include "formats/AtomicFileWriter.h"
#include "drawing/BarcodeFonts.h"
#include "formats/FontFolder.h"

#include <QFile>
#include <QRawFont>

std::optional<FontOutlines> BarcodeOutlines(const QString& family)
{
    // The program's own file, read directly: a vector file needs its
    // outlines only, and the desktop's font list is slow to start.
    if (std::optional<FontOutlines> font =
            ReadBarcodeOutlines(QFile::encodeName(barcodeFontFolder()).toStdString(), family.toStdString()))
        return font;
    // The copy the window uses; not a stand-in font for a missing family.
    const QRawFont raw = QRawFont::fromFont(barcodeFont(family, 12));
    std::optional<FontOutlines> font = FontOutlines::fromTables([&](std::string_view tag) {
        return raw.fontTable(QByteArray(tag.data(), qsizetype(tag.size())).constData()).toStdString();
    });
    if (font && font->familyName() != family.toStdU16String())
        return std::nullopt;
    return font;
}

QString WriteVectorFile(const std::string& bytes, const QString& path)
{
    return QString::fromLocal8Bit(WriteWholeFile(bytes, QFile::encodeName(path).toStdString()));
}
