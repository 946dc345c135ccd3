#include "drawing/BarcodeFonts.h"

#include "formats/FontFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <atomic>

#include <fontconfig/fontconfig.h>

namespace {

// fontconfig's own comparison of family names.
QString familyKey(const QString& family) { return family.toCaseFolded().remove(u' '); }

QByteArray digestOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

QString toQString(const FcChar8* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

QString fileOf(const FcPattern* pattern)
{
    FcChar8* file = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return QFile::decodeName(reinterpret_cast<const char*>(file));
}

QList<FontFileCopy> ownCopies(const QString& folder)
{
    QList<FontFileCopy> copies;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const QString path = dir.absoluteFilePath(name);
        int faces = 0;
        FcPattern* pattern =
            FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(QFile::encodeName(path).constData()), 0, nullptr, &faces);
        if (!pattern)
            continue;
        FcChar8* family = nullptr;
        if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch)
            copies.append({toQString(family), path, digestOf(path)});
        FcPatternDestroy(pattern);
    }
    return copies;
}

// The installed faces (fontconfig's system set, not what this process
// loaded itself) of the families in own.
QList<FontFileCopy> installedCopies(const QList<FontFileCopy>& own)
{
    QHash<QString, QString> families;
    for (const FontFileCopy& copy : own)
        families.insert(familyKey(copy.family), copy.family);
    QList<FontFileCopy> copies;
    const FcFontSet* set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    for (int i = 0; set && i < set->nfont; ++i) {
        const QString file = fileOf(set->fonts[i]);
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            const auto found = families.constFind(familyKey(toQString(family)));
            if (found != families.constEnd() && !file.isEmpty()) {
                copies.append({*found, file, digestOf(file)});
                break;
            }
        }
    }
    return copies;
}

QByteArray xmlEscaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// Makes a fontconfig configuration like the current one, from the same
// files, that rejects the given font files, and uses it for this process.
// Other programs keep seeing them.
bool hideFromThisProcess(const QStringList& files)
{
    QByteArray rules = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig><selectfont><rejectfont>\n";
    for (const QString& file : files)
        rules += "<glob>" + xmlEscaped(file) + "</glob>\n";
    rules += "</rejectfont></selectfont></fontconfig>\n";

    FcConfig* config = FcConfigCreate();
    // A null name reads the file fontconfig would read at start: FONTCONFIG_FILE or fonts.conf.
    const bool made = config && FcConfigParseAndLoad(config, nullptr, FcTrue)
        && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()), FcTrue)
        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    if (config)
        FcConfigDestroy(config);  // the current configuration holds its own reference
    if (!made)
        qWarning("Barcode fonts: could not hide the installed copies that differ from the program's own");
    return made;
}

bool loadedByThisProcess(const QString& path)
{
    const FcFontSet* set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication);
    for (int i = 0; set && i < set->nfont; ++i) {
        if (fileOf(set->fonts[i]) == path)
            return true;
    }
    return false;
}

// The own copies and which of them to load, once the installed ones that
// differ are hidden. Qt reads the font list once and again only when its
// application fonts change; it may have read it already under the old rules.
FontCopyChoice chooseAndHide(const QString& folder)
{
    const QList<FontFileCopy> own = ownCopies(folder);
    FontCopyChoice choice = chooseFontCopies(own, installedCopies(own));
    if (!choice.hidden.isEmpty() && hideFromThisProcess(choice.hidden)) {
        const int id = QFontDatabase::addApplicationFont(own.constFirst().path);
        QFontDatabase::removeApplicationFont(id);
    }
    return choice;
}

void addOnce(const QString& path)
{
    if (!loadedByThisProcess(path))
        QFontDatabase::addApplicationFont(path);
}

// What loadBarcodeFontsWhenUsed leaves for later. Hiding makes a new
// fontconfig configuration, which would lose the fonts loaded before it: the
// choice is made once, for every family, before the first one is loaded.
struct LaterFonts {
    std::atomic<bool> pending = false;  // read without the lock by every barcodeFont()
    QMutex lock;
    bool choosing = false;  // the choice is still to be made, from the own copies in folder
    QString folder;
    QHash<QString, QString> toLoad;  // family key -> own file
};

LaterFonts& laterFonts()
{
    static LaterFonts later;
    return later;
}

void loadWhenFirstUsed(const QString& family)
{
    LaterFonts& later = laterFonts();
    if (!later.pending.load(std::memory_order_acquire))
        return;
    const QMutexLocker locked(&later.lock);
    if (later.choosing) {
        later.choosing = false;
        const FontCopyChoice choice = chooseAndHide(later.folder);
        for (const FontFileCopy& copy : choice.used) {
            if (choice.added.contains(copy.path))
                later.toLoad.insert(familyKey(copy.family), copy.path);
        }
    }
    if (const auto found = later.toLoad.constFind(familyKey(family)); found != later.toLoad.constEnd()) {
        addOnce(*found);
        later.toLoad.erase(found);
    }
    later.pending.store(!later.toLoad.isEmpty(), std::memory_order_release);
}

}  // namespace

QString barcodeFontFolder()
{
    return QFile::decodeName(
        BarcodeFontFolderOf(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()).c_str());
}

FontCopyChoice chooseFontCopies(const QList<FontFileCopy>& own, const QList<FontFileCopy>& installed)
{
    FontCopyChoice choice;
    QSet<QString> chosen;
    for (const FontFileCopy& mine : own) {
        const QString key = familyKey(mine.family);
        if (chosen.contains(key))
            continue;  // a second file of a family in the folder: the first one serves
        chosen.insert(key);
        QList<const FontFileCopy*> offered;
        for (const FontFileCopy& other : installed) {
            if (familyKey(other.family) == key)
                offered.append(&other);
        }
        // The own file itself where fontconfig lists it (a package), else
        // the first installed file with the same bytes.
        auto kept = std::find_if(
            offered.cbegin(), offered.cend(), [&](const FontFileCopy* other) { return other->path == mine.path; });
        if (kept == offered.cend()) {
            kept = std::find_if(offered.cbegin(), offered.cend(),
                [&](const FontFileCopy* other) { return !mine.digest.isEmpty() && other->digest == mine.digest; });
        }
        const QString keptPath = kept == offered.cend() ? mine.path : (*kept)->path;
        for (const FontFileCopy* other : offered) {
            if (other->path != keptPath && !choice.hidden.contains(other->path))
                choice.hidden.append(other->path);
        }
        if (kept == offered.cend()) {
            choice.added.append(mine.path);
            choice.used.append(mine);
        } else {
            choice.used.append(**kept);
        }
    }
    return choice;
}

QStringList loadBarcodeFonts(const QString& folder)
{
    {
        // Everything now: nothing is left for later.
        LaterFonts& later = laterFonts();
        const QMutexLocker locked(&later.lock);
        later.choosing = false;
        later.toLoad.clear();
        later.pending = false;
    }
    const FontCopyChoice choice = chooseAndHide(folder);
    for (const QString& path : choice.added)
        addOnce(path);
    QStringList families;
    for (const FontFileCopy& copy : choice.used)
        families.append(copy.family);
    return families;
}

void loadBarcodeFontsWhenUsed(const QString& folder)
{
    LaterFonts& later = laterFonts();
    const QMutexLocker locked(&later.lock);
    later.choosing = true;
    later.folder = folder;
    later.toLoad.clear();
    later.pending = true;
}

bool barcodeFamiliesInstalled(const QString& folder)
{
    const QList<FontFileCopy> own = ownCopies(folder);
    QSet<QString> missing;
    for (const FontFileCopy& copy : own)
        missing.insert(familyKey(copy.family));
    for (const FontFileCopy& copy : installedCopies(own))
        missing.remove(familyKey(copy.family));
    return missing.isEmpty();
}

QStringList fontFilesOffering(const QString& family)
{
    QStringList files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i)
            files.append(fileOf(set->fonts[i]));
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    files.sort();
    return files;
}

QFont barcodeFont(const QString& family, int pointSize)
{
    loadWhenFirstUsed(family);
    QFont font(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The fonts have no substitutions, positioning or kerning: shaping would
    // give the same glyphs, only slower for a long barcode.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias | QFont::PreferNoShaping));
    return font;
}
