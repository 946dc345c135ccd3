#include "drawing/FileName.h"

#include "encoding/Utf8Sequence.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

}  // namespace

QString FileNameFromBytes(std::string_view bytes)
{
    QString name;
    name.reserve(qsizetype(bytes.size()));
    std::size_t start = 0;  // of the run of valid UTF-8 not yet converted
    const auto flush = [&](std::size_t end) {
        name += QString::fromUtf8(bytes.data() + start, qsizetype(end - start));
    };
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t length = Utf8SequenceLength(bytes.substr(i)); length > 0) {
            i += length;
            continue;
        }
        flush(i);
        name += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[i])));
        start = ++i;
    }
    flush(bytes.size());
    return name;
}

std::string FileNameBytes(const QString& name)
{
    std::string bytes;
    bytes.reserve(std::size_t(name.size()));
    qsizetype start = 0;  // of the run of characters not yet converted
    const auto flush = [&](qsizetype end) {
        bytes += QStringView(name).sliced(start, end - start).toUtf8().toStdString();
        start = end + 1;
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        // Only a lone one: a low surrogate after a high one is half of a character.
        const bool escaped =
            unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF && (i == 0 || !name.at(i - 1).isHighSurrogate());
        if (escaped) {
            flush(i);
            bytes += char(unit - kEscapeBase);
        }
    }
    flush(name.size());
    return bytes;
}
