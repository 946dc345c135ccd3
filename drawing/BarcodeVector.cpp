#include "drawing/BarcodeVector.h"

#include "drawing/AtomicFile.h"
#include "drawing/BarcodeFonts.h"
#include "formats/FontFolder.h"

#include <QCoreApplication>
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
    // As strivo-encode's WriteWholeFile writes them, with the error in the
    // windows' language.
    AtomicFile file(path, AtomicFile::NewName::InPlace);
    if (file.open() && file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        file.setFailure(QCoreApplication::translate("WriteError", "the file could not be written"));
    if (file.error().isEmpty())
        file.commit(false);
    return file.error();
}
