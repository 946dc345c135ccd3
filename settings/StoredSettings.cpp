/*
 * Maps StoredSettings to and from the section "Settings" through one table, kKeys. Each entry
 * names a key, says whether the first run writes it, and holds a reader that fills one field and a
 * writer that renders it as text. ReadStoredSettings runs every reader in table order. The two
 * writers collect the texts into one list and hand it to IniFile::writeStrings in a single call.
 * Text choices match exactly or fall to a list's last entry, and numbers outside the offered range
 * fall back to a default.
 */
#include "settings/StoredSettings.h"

#include "settings/IniFile.h"

#include "formats/ImageFormat.h"

namespace {

// Booleans are written as "1" and "0".
QString yesNo(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// A text choice: the value read matched exactly against the list, the last
// entry standing for anything else.
template <typename T, size_t N>
T choose(const QString& text, const std::pair<const char*, T> (&choices)[N])
{
    // Matching is exact and case-sensitive, so an unknown type such as "X" reads as 'I', and an
    // unknown height reads as 'F'.
    for (const auto& [name, choice] : choices) {
        if (text == QLatin1String(name))
            return choice;
    }
    return choices[N - 1].second;
}

constexpr std::pair<const char*, char> kTypes[] = {{"S", 'S'}, {"H", 'H'}, {"I", 'I'}};
constexpr std::pair<const char*, char> kHeights[] = {{"B", 'B'}, {"C", 'C'}, {"D", 'D'}, {"E", 'E'}, {"F", 'F'}};
// "Format": the export dialog's filter, kept as its type's extension.
// Anything else, an older or a newer version's type, reads as PNG.
QString extensionOfFilter(int filter)
{
    // The filter goes through its image format to that format's extension; the QString is built
    // from the view's length, since a string_view need not end in a null.
    const std::string_view extension = ExtensionOfFormat(ImageFormatForFilter(filter));
    return QString::fromLatin1(extension.data(), qsizetype(extension.size()));
}

int filterOfExtension(const QString& text)
{
    // Returns the first filter numbered 1 to kExportFilterCount whose extension equals the text
    // exactly.
    for (int filter = 1; filter <= kExportFilterCount; ++filter) {
        if (text == extensionOfFilter(filter))
            return filter;
    }
    return FilterForImageFormat(ImageFormat::Png);
}

// One key of the section: how it is read into the choices (with its default
// when missing) and the text it is written as.
struct Key {
    // The key as written in the file.
    const char* name;
    bool firstRun;  // written on the first run too
    // Sets this key's field of settings from the file, with the key's own fallback when the key is
    // missing.
    void (*read)(const IniFile& file, const QString& key, StoredSettings& settings);
    // The field's value in the one form the file is written with.
    QString (*text)(const StoredSettings& settings);
};

// Reads one of the section's strings, with a Latin-1 fallback.
QString readText(const IniFile& file, const QString& key, const char* fallback)
{
    return file.readString(kSettingsSection, key, QLatin1String(fallback));
}

// In the order the program has always written them.
const Key kKeys[] = {
    {"Left", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            // A missing "Left" or "Top" reads as 0.
            s.corner.setX(f.readInteger(kSettingsSection, k, 0));
        },
        [](const StoredSettings& s) { return QString::number(s.corner.x()); }},
    {"Top", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            s.corner.setY(f.readInteger(kSettingsSection, k, 0));
        },
        [](const StoredSettings& s) { return QString::number(s.corner.y()); }},
    {"Type", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) { s.type = choose(readText(f, k, "S"), kTypes); },
        [](const StoredSettings& s) { return QString(QLatin1Char(s.type)); }},
    {"Bearer", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            s.bearer = f.readBool(kSettingsSection, k, false);
        },
        [](const StoredSettings& s) { return yesNo(s.bearer); }},
    {"FontSize", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            s.fontSize = choose(readText(f, k, "C"), kHeights);
        },
        [](const StoredSettings& s) { return QString(QLatin1Char(s.fontSize)); }},
    {"PointSize", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) { s.pointSize = readText(f, k, "24"); },
        [](const StoredSettings& s) { return s.pointSize; }},
    {"Checksum", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            s.checksum = f.readBool(kSettingsSection, k, false);
        },
        [](const StoredSettings& s) { return yesNo(s.checksum); }},
    {"Data", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) { s.data = readText(f, k, "71234567890"); },
        [](const StoredSettings& s) { return s.data; }},
    {"Resolution", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            // The dpi as written, exactly; anything else reads as the fallback.
            const QString text = f.readString(kSettingsSection, k, QString::number(kDefaultPrinterDpi));
            // Starts at the fallback and changes only on an exact match with one of
            // kPrinterResolutions, so "450" reads as kFallbackPrinterDpi.
            s.resolution = kFallbackPrinterDpi;
            for (const PrinterResolution& resolution : kPrinterResolutions) {
                if (text == QString::number(resolution.dpi))
                    s.resolution = resolution.dpi;
            }
        },
        [](const StoredSettings& s) { return QString::number(s.resolution); }},
    {"Format", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            // A missing key is read as "gif" and goes through the same extension search as any
            // stored text.
            s.formatIndex = filterOfExtension(readText(f, k, "gif"));
        },
        [](const StoredSettings& s) { return extensionOfFilter(s.formatIndex); }},
    {"LabelSize", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            const int size = f.readInteger(kSettingsSection, k, 4);
            // Stock numbers from 1 up to kCustomLabelChoice minus 1 are kept; 0, negatives and
            // anything at or above kCustomLabelChoice read as the custom choice.
            s.labelSize = size >= 1 && size < kCustomLabelChoice ? size : kCustomLabelChoice;
        },
        [](const StoredSettings& s) { return QString::number(s.labelSize); }},
    {"LabelExplain", true,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            s.labelExplain = f.readBool(kSettingsSection, k, true);
        },
        [](const StoredSettings& s) { return yesNo(s.labelExplain); }},
    {"LabelFill", false,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            s.labelFill = f.readBool(kSettingsSection, k, false);
        },
        [](const StoredSettings& s) { return yesNo(s.labelFill); }},
    {"BarReduction", false,
        [](const IniFile& f, const QString& k, StoredSettings& s) {
            // A missing key reads as 0, no reduction.
            const int dots = f.readInteger(kSettingsSection, k, 0);
            // Beyond what the dialog offers: no reduction.
            s.barReduction = dots >= 0 && dots <= kMaxBarReduction ? dots : 0;
        },
        [](const StoredSettings& s) { return QString::number(s.barReduction); }},
    {"ExportFolder", false,
        [](const IniFile& f, const QString& k, StoredSettings& s) { s.exportFolder = readText(f, k, ""); },
        [](const StoredSettings& s) { return s.exportFolder; }},
};

// The keys as one save: a settings file of any size is written once, not
// once per key.
QList<IniFile::Value> keyValues(const StoredSettings& settings, bool firstRunOnly)
{
    QList<IniFile::Value> values;
    for (const Key& key : kKeys) {
        // With firstRunOnly set, the keys marked false ("LabelFill", "BarReduction",
        // "ExportFolder") are left out, and the rest keep the table's order.
        if (!firstRunOnly || key.firstRun)
            values.append({kSettingsSection, QLatin1String(key.name), key.text(settings)});
    }
    return values;
}

}  // namespace

StoredSettings ReadStoredSettings(const IniFile& file)
{
    StoredSettings settings;
    // Every reader assigns its field in every case, so the struct's own defaults never survive a
    // read: a missing "Data" becomes the reader's fallback.
    for (const Key& key : kKeys)
        key.read(file, QLatin1String(key.name), settings);
    return settings;
}

QString WriteStoredSettings(IniFile& file, const StoredSettings& settings)
{
    // The error text from writeStrings is passed back unchanged.
    return file.writeStrings(keyValues(settings, false));
}

QString WriteFirstRunSettings(IniFile& file, const StoredSettings& settings, int monthStamp)
{
    QList<IniFile::Value> values = keyValues(settings, true);
    // "Count" goes first and "InstDt" last. With "Count" at 1, the next start's PlanStartup makes
    // it 2 and shows the clipboard note.
    values.prepend({kSettingsSection, kCountKey, QString::number(1)});
    values.append({kSettingsSection, kInstallMonthKey, QString::number(monthStamp)});
    return file.writeStrings(values);
}
