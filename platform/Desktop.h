#pragma once

#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

class QPrinter;
class QWidget;

// Everything the program asks of the desktop that a test must be able to
// control or observe. The windows get one of these when they are created.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a web page or a file with the user's associated program.
    // Returns false when nothing could be started.
    virtual bool openUrl(const QUrl& url) = 0;
    // The same, telling the user, with the file's or page's name, when it
    // could not be opened.
    bool open(const QUrl& url);

    // Opens a new untitled document made from the template file, in the
    // program associated with its type, so that saving it never writes over
    // the template. Returns false when nothing could be started.
    virtual bool openFromTemplate(const QString& templatePath) = 0;
    // The same, telling the user, with the file's name, when it could not be
    // opened.
    bool newFromTemplate(const QString& templatePath);

    // The user's Documents folder; empty when it cannot be determined.
    virtual QString documentsFolder() = 0;
    virtual QString currentFolder() = 0;
    // The program file's name without its extension ("strivo").
    virtual QString programName() = 0;
    virtual QDate today() = 0;
    virtual void beep() = 0;

    // Modal message boxes, placed with their top-left corner at topLeft.
    virtual void warning(const QString& text, QPoint topLeft) = 0;
    virtual bool confirm(const QString& title, const QString& text, QPoint topLeft) = 0;
    // The standard error box for a failure inside a command.
    virtual void showError(const QString& text) = 0;

    // The save dialog, opening in folder with a suggested name and the filter
    // at filterIndex (from 1) chosen; it replaces files without asking.
    // Returns the chosen path, empty when the user cancelled, and sets
    // filterIndex to the filter chosen.
    virtual QString saveFileName(QWidget* parent, const QString& folder, const QString& suggested,
        const QStringList& filters, int& filterIndex) = 0;
    // Returns false when the user cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;

    // Where the user's own fonts for the barcode families go, seen by every
    // program of the desktop; empty when it cannot be determined.
    virtual QString userFontFolder() = 0;
    // Has the desktop's programs see the fonts now in folder (fc-cache).
    // Returns false when that could not be done.
    virtual bool refreshFontCache(const QString& folder) = 0;
};

// The real desktop, over Qt and xdg-open.
class SystemDesktop : public Desktop {
public:
    bool openUrl(const QUrl& url) override;
    bool openFromTemplate(const QString& templatePath) override;
    QString documentsFolder() override;
    QString currentFolder() override;
    QString programName() override;
    QDate today() override;
    void beep() override;
    void warning(const QString& text, QPoint topLeft) override;
    bool confirm(const QString& title, const QString& text, QPoint topLeft) override;
    void showError(const QString& text) override;
    QString saveFileName(QWidget* parent, const QString& folder, const QString& suggested, const QStringList& filters,
        int& filterIndex) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    QString userFontFolder() override;
    bool refreshFontCache(const QString& folder) override;
};
