// The settings file on any bytes: reading never fails, and a write changes
// only the key written, which then reads back as written, or (a character a
// Windows-1252 file cannot hold) is refused and changes nothing.
#include "FuzzCheck.h"
#include "settings/IniFile.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <unistd.h>

namespace {

// In memory: a settings write syncs its file, which a disk would make slow.
const QString kPath = QStringLiteral("/dev/shm/strivo-fuzz-%1.ini").arg(getpid());

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t split = data[0] % size;
    const QByteArray file(reinterpret_cast<const char*>(data + 1), qsizetype(split));
    QString value = QString::fromUtf8(reinterpret_cast<const char*>(data + 1 + split), qsizetype(size - 1 - split))
                        .left(IniFile::kMaxValueLength);
    if (!value.isEmpty() && value.back().isHighSurrogate())
        value.chop(1);  // cut in the middle of a character
    {
        QFile out(kPath);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly));
        FUZZ_CHECK(out.write(file) == file.size());
    }
    IniFile before(kPath);
    const QList<QString> sections = {QStringLiteral("Settings"), QStringLiteral("Tips")};
    QList<QString> keys = before.keys(QStringLiteral("Settings"));
    for (const QString& key : keys)
        (void)before.readInteger(QStringLiteral("Settings"), key, 0);

    IniFile writer(kPath);
    if (!writer.writeString(QStringLiteral("Settings"), QStringLiteral("Data"), value).isEmpty()) {
        // A character that a Windows-1252 file cannot hold, and nothing written.
        FUZZ_CHECK(before.encoding() == IniFile::Encoding::Windows1252);
        QFile in(kPath);
        FUZZ_CHECK(in.open(QIODevice::ReadOnly));
        FUZZ_CHECK(in.readAll() == file);
        return 0;
    }
    const IniFile after(kPath);
    QString expected = value;
    expected.replace(u'\r', u' ').replace(u'\n', u' ');
    FUZZ_CHECK(
        after.readString(QStringLiteral("Settings"), QStringLiteral("Data"), QStringLiteral("absent")) == expected);
    // Every other key of the file reads as before.
    for (const QString& section : sections) {
        for (const QString& key : before.keys(section)) {
            if (section == QStringLiteral("Settings") && key.compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0)
                continue;
            FUZZ_CHECK(after.readString(section, key, QStringLiteral("absent"))
                == before.readString(section, key, QStringLiteral("absent")));
        }
    }
    return 0;
}
