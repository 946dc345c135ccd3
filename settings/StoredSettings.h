#pragma once

#include "formats/LabelTemplates.h"
#include "formats/PrinterResolutions.h"

#include <QPoint>
#include <QString>

class IniFile;

// The user's choices that the section "Settings" keeps from run to run, as
// the windows show them. Reading maps a value the file may hold in any form
// to one of the choices ("h" is ITF-14, "450" dpi is 300); writing gives the
// one form of each choice. The defaults are those of the first run.
struct StoredSettings {
    QPoint corner;  // "Left", "Top": the window's client-area corner
    char type = 'S';  // "Type": 'S'tandard, 'H'uman readable or 'I'TF-14
    bool bearer = false;  // "Bearer"
    char fontSize = 'C';  // "FontSize": bar height 'B' to 'F'
    QString pointSize = QStringLiteral("24");  // "PointSize", as typed, unchecked
    bool checksum = false;  // "Checksum"
    QString data = QStringLiteral("1234567890");  // "Data", as typed, unchecked
    int resolution = kDefaultPrinterDpi;  // "Resolution": the dpi of one of kPrinterResolutions
    int formatIndex = 2;  // "Format": the save dialog's filter (ImageFormatForFilter), GIF
    int labelSize = 4;  // "LabelSize": a stock's number from 1, or kCustomLabelChoice
    bool labelExplain = true;  // "LabelExplain"
    bool labelFill = false;  // "LabelFill": labels filled with the barcode
    int barReduction = 0;  // "BarReduction": printer dots taken from every bar of an image
    QString exportFolder;  // "ExportFolder": where the export dialog saved last, empty for nowhere yet

    bool operator==(const StoredSettings&) const = default;
};

// The most printer dots the export dialog takes from every bar.
inline constexpr int kMaxBarReduction = 10;

// The section's name and the keys the program keeps beside the choices.
inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kCountKey = QStringLiteral("Count");
inline const QString kInstallMonthKey = QStringLiteral("InstDt");
inline const QString kHintsOffKey = QStringLiteral("HintsOff");

// The choices as the file holds them; a missing key or a value that is none
// of the choices gives the key's default when read ("Data" reads as
// "71234567890", unlike the first run's).
StoredSettings ReadStoredSettings(const IniFile& file);

// Writes every choice, in the order of the key table ("Left" to
// "ExportFolder"), in one save. Returns the error, empty on success; the file
// then holds all of them or none.
QString WriteStoredSettings(IniFile& file, const StoredSettings& settings);

// The first run's section: "Count" 1, the choices of the first version (all
// but "LabelFill", "BarReduction" and "ExportFolder", which the close adds),
// then "InstDt".
QString WriteFirstRunSettings(IniFile& file, const StoredSettings& settings, int monthStamp);
