#pragma once

#include "platform/Desktop.h"

#include <QFileInfo>
#include <QList>
#include <QPrinter>
#include <QStringList>

#include <functional>

// Records what the program asks of the desktop and answers from a script.
class FakeDesktop : public Desktop {
public:
    bool openUrl(const QUrl& url) override
    {
        openedUrls.append(url);
        return opens ? opens(url) : openResult;
    }
    bool openFromTemplate(const QString& templatePath) override
    {
        openedTemplates.append(templatePath);
        return opens ? opens(QUrl::fromLocalFile(templatePath)) : openResult;
    }
    QString documentsFolder() override { return documents; }
    QString currentFolder() override { return current; }
    QString programName() override { return program; }
    QDate today() override { return date; }
    void beep() override { ++beeps; }
    void warning(const QString& text, QPoint topLeft) override
    {
        warnings.append(text);
        warningPositions.append(topLeft);
    }
    bool confirm(const QString&, const QString& text, QPoint) override
    {
        confirmations.append(text);
        return confirmAnswer;
    }
    void showError(const QString& text) override { errors.append(text); }
    QString saveFileName(QWidget*, const QString& folder, const QString& suggested, const QStringList& filters,
        int& filterIndex) override
    {
        saveFolders.append(folder);
        saveSuggestions.append(suggested);
        saveFilters = filters;
        saveFilterShown = filterIndex;
        if (nextFilterIndex > 0)
            filterIndex = nextFilterIndex;
        return nextSaveName;
    }
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        ++printDialogs;
        if (printerChosen && !printToFile.isEmpty()) {
            // "Print to File (PDF)", with half-inch margins as a printer might have.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printToFile);
            printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
        }
        return printerChosen;
    }
    QString userFontFolder() override { return fontFolder; }
    bool refreshFontCache(const QString& folder) override
    {
        refreshedFontFolders.append(folder);
        return refreshes ? refreshes(folder) : true;
    }

    QList<QUrl> openedUrls;
    QStringList openedTemplates;  // opened as new documents made from them
    bool openResult = true;
    std::function<bool(const QUrl&)> opens;  // when set, in place of openResult
    // Scripts the desktop per file type: only files with these extensions
    // ("html", "pdf") have a program that opens them, web pages none.
    void opensOnly(const QStringList& extensions)
    {
        opens = [extensions](const QUrl& url) {
            return url.isLocalFile() && extensions.contains(QFileInfo(url.toLocalFile()).suffix());
        };
    }
    QString documents;
    QString program = QStringLiteral("strivo");
    QString current = QStringLiteral("/opt/strivo");
    QDate date = QDate(2026, 12, 16);
    int beeps = 0;
    QStringList warnings;
    QList<QPoint> warningPositions;
    QStringList confirmations;
    bool confirmAnswer = true;
    QStringList errors;
    QString nextSaveName;
    int nextFilterIndex = 0;  // 0: keep the filter the dialog was opened with
    QStringList saveFolders;
    QStringList saveSuggestions;
    QStringList saveFilters;
    int saveFilterShown = 0;
    bool printerChosen = true;
    QString printToFile;
    int printDialogs = 0;
    QString fontFolder;  // empty: nowhere to install fonts, so nothing is offered
    QStringList refreshedFontFolders;
    std::function<bool(const QString&)> refreshes;  // when set, the cache refresh's result
};
