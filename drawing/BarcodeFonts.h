#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// The folder of the barcode fonts beside the program: bin/../share/strivo/fonts
// in the build tree, bin/../share/fonts/truetype/strivo when installed.
QString barcodeFontFolder();

// Makes every barcode family of the folder available to this process from
// exactly one file: the desktop's installed copy where fontconfig offers the
// same file, else the program's own copy, with any other installed copy of
// that family hidden from this process. Two faces of one family would give
// two font engines and two glyph caches, and outputs could mix the copies.
// Call after QGuiApplication is made and before the first window. Returns
// the families available.
QStringList loadBarcodeFonts(const QString& folder = barcodeFontFolder());

// The same rule, applied when the families are used: the first barcodeFont()
// chooses the copies of every family and hides the installed ones that
// differ, and each family is loaded the first time barcodeFont() is asked for
// it. For the program, whose window shows no barcode before Make and which
// may never use most families: its start reads none of the font files. Call
// where loadBarcodeFonts would be called, instead of it.
void loadBarcodeFontsWhenUsed(const QString& folder = barcodeFontFolder());

// Whether fontconfig offers every family of the folder from an installed
// file, so the user's other programs (the word processor a barcode is pasted
// into) draw it; the copies this process loaded itself do not count.
bool barcodeFamiliesInstalled(const QString& folder = barcodeFontFolder());

// The font files fontconfig offers for a family in this process, its own
// loaded copies included.
QStringList fontFilesOffering(const QString& family);

// One font file: its family, where it is and a digest of its bytes.
struct FontFileCopy {
    QString family;
    QString path;
    QByteArray digest;
};

// Which copy each family is used from.
struct FontCopyChoice {
    QStringList hidden;  // installed files this process must not see
    QStringList added;  // own files to load for this process
    QList<FontFileCopy> used;  // one per family, in the order of own
};

// The rule loadBarcodeFonts applies: for each own family, the first installed
// copy with the same bytes (the own file itself first) is kept and every other
// installed copy of the family hidden; without such a copy the own one is
// loaded and all installed ones hidden. Family names compare as fontconfig
// compares them, ignoring case and spaces.
FontCopyChoice chooseFontCopies(const QList<FontFileCopy>& own, const QList<FontFileCopy>& installed);

// A barcode font at a point size, the same for every output, with its family
// loaded first where loadBarcodeFontsWhenUsed left it for later. Unhinted: full
// hinting merges thin bars at the smaller screen sizes. One bit deep: the
// preview's glyph cache holds a copy of each glyph for every quarter-pixel
// position it is drawn at (only full hinting turns that off), and at one bit
// a pixel each copy is an eighth of a grey one; a scanner reads the sharp
// bars of the preview as well. No merging keeps the string in one run of the
// barcode font.
QFont barcodeFont(const QString& family, int pointSize);
