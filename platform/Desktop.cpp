#include "platform/Desktop.h"

#include "platform/Placement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

bool SystemDesktop::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QString SystemDesktop::documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString SystemDesktop::currentFolder() { return QDir::currentPath(); }

QString SystemDesktop::programName()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QDate SystemDesktop::today() { return QDate::currentDate(); }

void SystemDesktop::beep() { QApplication::beep(); }

namespace {

// The window a message box belongs to: the active one, or where no window is
// active (a compositor that activates none, no window manager), the open
// dialog or else the program's visible window, so the box still stands over
// it rather than anywhere.
QWidget* messageParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->parentWidget())
            return window;
    }
    return nullptr;
}

// A message box whose frame stands at a given corner. It is placed once its
// size is final, which a message box works out only as it is shown.
class PlacedMessageBox : public QMessageBox {
public:
    PlacedMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QPoint frameCorner)
        : QMessageBox(icon, title, text, buttons, messageParent())
        , m_frameCorner(frameCorner)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        placeFrameAt(this, m_frameCorner, parentWidget() ? parentWidget()->window() : nullptr);
    }

private:
    QPoint m_frameCorner;
};

}  // namespace

void SystemDesktop::warning(const QString& text, QPoint topLeft)
{
    PlacedMessageBox box(
        QMessageBox::Warning, QCoreApplication::translate("SystemDesktop", "Warning"), text, QMessageBox::Ok, topLeft);
    box.exec();
}

bool SystemDesktop::confirm(const QString& title, const QString& text, QPoint topLeft)
{
    PlacedMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, topLeft);
    return box.exec() == QMessageBox::Yes;
}

void SystemDesktop::showError(const QString& text)
{
    QMessageBox::critical(messageParent(), QApplication::applicationDisplayName(), text);
}

QString SystemDesktop::saveFileName(
    QWidget* parent, const QString& folder, const QString& suggested, const QStringList& filters, int& filterIndex)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(folder);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(filterIndex - 1));
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().constFirst();
}

bool SystemDesktop::choosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
