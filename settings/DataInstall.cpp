#include "settings/DataInstall.h"

#include "messages/WriteError.h"
#include "settings/IniFile.h"
#include "settings/TipsSection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// Adds what the shipped tips file has and the user's lacks.
QString mergeTips(const QString& shipped, const QString& users)
{
    const IniFile source(shipped);
    IniFile target(users);
    if (!source.readError().isEmpty())
        return source.readError();
    // A file that cannot be read is left alone, not rebuilt from the tips.
    if (!target.readError().isEmpty())
        return target.readError();
    // What is missing goes in with one save, whatever the file's size.
    QList<IniFile::Value> missing;
    for (const QString& section : {kTipsSection, kTipOfTheDaySection}) {
        const QStringList present = target.keys(section);
        for (const QString& key : source.keys(section)) {
            if (!present.contains(key, Qt::CaseInsensitive))
                missing.append({section, key, source.readString(section, key, {})});
        }
    }
    if (!missing.isEmpty()) {
        if (QString error = target.writeStrings(missing); !error.isEmpty())
            return error;
    }
    const QString& day = kTipOfTheDaySection;
    // New tips are no use unless the count reaches them.
    const QString& maximum = kTipMaximumKey;
    const int shippedMaximum = source.readInteger(day, maximum, 0);
    if (target.readInteger(day, maximum, 0) < shippedMaximum)
        return target.writeInteger(day, maximum, shippedMaximum);
    return {};
}

// Copies whole or not at all, and says why not: a full disk leaves no half
// template behind for the user to open later. Its errors read as the
// settings file's own do.
QString copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("IniFile", "Unable to read %1: %2").arg(from, source.errorString());
    const QByteArray bytes = source.readAll();
    QSaveFile target(to);
    bool ok = target.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qsizetype done = 0; ok && done < bytes.size();) {
        // A short write is tried again, so that the failure brings its reason.
        const qint64 written = target.write(bytes.constData() + done, bytes.size() - done);
        ok = written > 0;
        done += ok ? written : 0;
    }
    if (ok && target.commit())
        return {};
    const QString reason = target.errorString();
    target.cancelWriting();
    return WriteError(to, reason);
}

bool isTipsFile(const QString& name) { return name.endsWith(QStringLiteral("tips.ini")); }

// "strivotips_de.ini": the tips of strivotips.ini in another language.
bool isTranslatedTips(const QString& name)
{
    static const QRegularExpression translated(QStringLiteral("tips_[A-Za-z]+(_[A-Za-z]+)*\\.ini$"));
    return translated.match(name).hasMatch();
}

// The installation's tips in the first of the languages it has them in, the
// English ones otherwise: "de-DE" looks for name_de_DE.ini, then name_de.ini.
QString tipsSource(const QDir& source, const QString& name, const QStringList& languages)
{
    const QString base = name.chopped(4);  // ".ini"
    for (const QString& language : languages) {
        QString tag = QString(language).replace(u'-', u'_');
        for (;;) {
            QString candidate = source.filePath(base + u'_' + tag + QStringLiteral(".ini"));
            if (QFileInfo::exists(candidate))
                return candidate;
            const qsizetype cut = tag.lastIndexOf(u'_');
            if (cut < 0)
                break;
            tag.truncate(cut);
        }
    }
    return source.filePath(name);
}

}  // namespace

QStringList InstallDataFolder(const QString& sourceFolder, const QString& dataFolder, const QStringList& languages)
{
    QStringList problems;
    if (!QDir().mkpath(dataFolder))
        return {QCoreApplication::translate("DataInstall", "Unable to create %1").arg(dataFolder)};
    const QDir source(sourceFolder);
    const QStringList files = source.entryList(QDir::Files, QDir::Name);
    if (files.isEmpty())
        problems << QCoreApplication::translate("DataInstall", "No data files in %1").arg(sourceFolder);
    for (const QString& name : files) {
        if (isTranslatedTips(name))
            continue;
        const QString from = isTipsFile(name) ? tipsSource(source, name, languages) : source.filePath(name);
        const QString to = QDir(dataFolder).filePath(name);
        if (!QFileInfo::exists(to)) {
            if (const QString error = copyFile(from, to); !error.isEmpty())
                problems << error;
            else
                QFile::setPermissions(to,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        } else if (isTipsFile(name)) {
            if (const QString error = mergeTips(from, to); !error.isEmpty())
                problems << error;
        }
    }
    return problems;
}
