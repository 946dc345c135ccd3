/*
 * Answers every Desktop call without showing anything. Opening reports success. Dialogs, printers
 * and fonts give empty or refusing answers. The program name and today's date are fixed.
 */
#pragma once

#include "platform/Desktop.h"

#include <QDate>
#include <QDir>

// A desktop that answers nothing and shows nothing, for programs that drive
// the windows without a user: the manual's pictures, benchmarks.
class QuietDesktop : public Desktop {
public:
    // Returned as the Documents folder. It is empty by default, which Desktop reads as
    // undetermined.
    explicit QuietDesktop(QString documents = {})
        : m_documents(std::move(documents))
    {
    }
    bool openUrl(const QUrl&) override { return true; }
    bool openFromTemplate(const QString&) override { return true; }
    QString documentsFolder() override { return m_documents; }
    QString currentFolder() override { return QDir::currentPath(); }
    QString programName() override { return QStringLiteral("strivo"); }
    QDate today() override { return QDate(2026, 1, 1); }
    void beep() override { }
    void warning(const QString&, QPoint) override { }
    // Refusing every confirmation means any step that waits on a question is skipped.
    bool confirm(const QString&, const QString&, QPoint) override { return false; }
    void showError(const QString&) override { }
    // An empty path reads as a cancelled save dialog.
    QString saveFileName(QWidget*, const QString&, const QString&, const QStringList&, int&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    QString userFontFolder() override { return {}; }
    bool refreshFontCache(const QString&) override { return false; }

private:
    QString m_documents;
};
