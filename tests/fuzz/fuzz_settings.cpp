// A settings file in any encoding, with any bytes: a write of one key either
// reads back as written, or is refused and leaves the file byte for byte as
// it was; every other key reads as before, and the file keeps its encoding,
// its byte-order mark, and (when it was) valid UTF-8.
//
// Input: one byte picks the byte-order mark put before the file (none,
// UTF-8, UTF-16LE, UTF-16BE) and whether an existing key of [Settings] is
// written instead of Data; the next is the length of the value (UTF-8, may
// hold any character); the value; the rest is the file.
#include "FuzzCheck.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <array>
#include <cstdint>

namespace {

const std::array<QByteArray, 4> kMarks = {
    QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("\xFF\xFE"), QByteArray("\xFE\xFF")};

// In memory where there is one: every settings write syncs its file.
QString settingsPath()
{
    static const QTemporaryDir dir(
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/strivo-fuzz-XXXXXX"));
    FUZZ_CHECK(dir.isValid());
    return dir.filePath(QStringLiteral("strivotips.ini"));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    return !utf8.hasError();
}

QByteArray markOf(const QByteArray& file)
{
    for (const QByteArray& mark : kMarks) {
        if (!mark.isEmpty() && file.startsWith(mark))
            return mark;
    }
    return {};
}

// The section names a file may hold, read roughly: a name read wrong only
// adds a section that both reads find empty.
QSet<QString> sectionNames(const QByteArray& file, IniFile::Encoding encoding)
{
    const QByteArray body = file.mid(markOf(file).size());
    QString text;
    if (encoding == IniFile::Encoding::Utf16LE || encoding == IniFile::Encoding::Utf16BE) {
        text =
            QStringDecoder(encoding == IniFile::Encoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE)
                .decode(body);
    } else {
        text = QString::fromUtf8(body);
    }
    QSet<QString> names = {QStringLiteral("Settings"), QStringLiteral("Tips"), QStringLiteral("TipoftheDay")};
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'['))
            names.insert(trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed());
    }
    return names;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t pick = data[0];
    const size_t valueSize = std::min<size_t>(data[1], size - 2);
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(valueSize));
    const QByteArray old = kMarks[pick % 4]
        + QByteArray(reinterpret_cast<const char*>(data + 2 + valueSize), qsizetype(size - 2 - valueSize));
    const QString path = settingsPath();
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(old) == old.size());
    }

    const IniFile before(path);
    FUZZ_CHECK(before.readError().isEmpty());
    const QString section = QStringLiteral("Settings");
    QString key = QStringLiteral("Data");
    if (const QList<QString> existing = before.keys(section); (pick & 4) && !existing.isEmpty())
        key = existing[(pick >> 3) % existing.size()];

    IniFile writer(path);
    const QString error = writer.writeString(section, key, value);
    const QByteArray now = readAll(path);
    if (!error.isEmpty()) {
        // Only a Windows-1252 file has characters it cannot hold.
        FUZZ_CHECK(before.encoding() == IniFile::Encoding::Windows1252);
        FUZZ_CHECK(now == old);
        return 0;
    }

    const IniFile after(path);
    FUZZ_CHECK(after.readError().isEmpty());
    QString expected = value;
    expected.replace(u'\r', u' ').replace(u'\n', u' ');
    expected.truncate(IniFile::kMaxValueLength);
    FUZZ_CHECK(after.readString(section, key, QStringLiteral("absent")) == expected);
    FUZZ_CHECK(writer.readString(section, key, QStringLiteral("absent")) == expected);

    for (const QString& name : sectionNames(old, before.encoding())) {
        for (const QString& other : before.keys(name)) {
            if (sameName(name, section) && sameName(other, key))
                continue;
            FUZZ_CHECK(after.readString(name, other, QStringLiteral("absent"))
                == before.readString(name, other, QStringLiteral("absent")));
        }
    }

    // A Windows-1252 file whose only bytes that were not UTF-8 were in the
    // line written (its other lines ASCII or left in UTF-8 as characters it
    // cannot hold) is UTF-8 now: no reader can tell, and every key reads the
    // same, as checked above.
    FUZZ_CHECK(
        after.encoding() == before.encoding() || (before.encoding() == IniFile::Encoding::Windows1252 && isUtf8(now)));
    FUZZ_CHECK(markOf(now) == markOf(old));
    if (before.encoding() == IniFile::Encoding::Utf8 && isUtf8(QByteArrayView(old).sliced(markOf(old).size())))
        FUZZ_CHECK(isUtf8(now));
    return 0;
}
