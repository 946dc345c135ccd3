#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class Desktop;

// Copies the barcode font files (*.ttf) of from into to, making the folder,
// and has the desktop refresh its font list. Returns the error, naming the
// file and the reason, or empty.
QString InstallBarcodeFonts(Desktop& desktop, const QString& from, const QString& to);

// Without the barcode fonts installed for the desktop, a pasted or filled
// barcode shows as letters in the word processor. Before a barcode leaves
// for another program, this offers once a run to install them for the user.
class FontInstallOffer {
public:
    explicit FontInstallOffer(Desktop& desktop);

    // Asks when the families are missing and this run has not asked yet.
    void offerIfMissing(QPoint topLeft);

    // What is installed and where the files come from; tests replace them.
    std::function<bool()> installed;
    QString fontFolder;

private:
    Desktop& m_desktop;
    bool m_settled = false;  // found installed, or the user has answered
};
