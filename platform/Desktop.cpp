#include "platform/Desktop.h"

#include "platform/Placement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <stdlib.h>

bool Desktop::open(const QUrl& url)
{
    if (openUrl(url))
        return true;
    const QString name = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    showError(QCoreApplication::translate("Desktop", "Unable to open %1").arg(name));
    return false;
}

bool Desktop::newFromTemplate(const QString& templatePath)
{
    if (openFromTemplate(templatePath))
        return true;
    showError(QCoreApplication::translate("Desktop", "Unable to open %1").arg(QDir::toNativeSeparators(templatePath)));
    return false;
}

namespace {

// The desktop entry ("libreoffice-writer.desktop") of the program that opens
// a type ("application/rtf", "x-scheme-handler/https"), which is what
// xdg-open would start; empty when none is set, nullopt when xdg-mime gave
// no answer.
std::optional<QString> defaultProgramFor(const QString& type)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// The command line of a desktop entry's Exec key without its field codes
// (%U, %f), when the entry starts LibreOffice; empty for any other program.
QStringList libreOfficeCommand(const QString& entry)
{
    if (entry.isEmpty())
        return {};
    QFile file(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool main = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            main = line == u"[Desktop Entry]";
        if (!main || !line.startsWith(QStringLiteral("Exec=")))
            continue;
        QStringList words = QProcess::splitCommand(line.mid(5));
        words.removeIf([](const QString& word) { return word.startsWith(u'%'); });
        static const QRegularExpression office(QStringLiteral("^(libreoffice[0-9.]*|soffice|lowriter)$"));
        if (words.isEmpty() || !office.match(QFileInfo(words.first()).fileName()).hasMatch())
            return {};
        return words;
    }
    return {};
}

// A copy of the file under a new name, in a new folder only this user may
// enter; empty when it could not be made.
QString privateCopyOf(const QString& path)
{
    QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/strivo-XXXXXX"));
    if (!mkdtemp(folder.data()))
        return {};
    const QFileInfo file(path);
    QString copy = QFile::decodeName(folder) + u'/' + file.completeBaseName() + QStringLiteral("-new.") + file.suffix();
    if (!QFile::copy(path, copy))
        return {};
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// With no program set for a web page or an HTML file, xdg-open still tries
// a browser: the ones $BROWSER names, then the desktop's x-www-browser (which
// every browser Debian ships provides).
bool hasBrowser()
{
    QStringList browsers;
    for (const QString& entry : qEnvironmentVariable("BROWSER").split(u':', Qt::SkipEmptyParts))
        browsers << QProcess::splitCommand(entry).value(0);
    browsers << QStringLiteral("x-www-browser");
    return std::any_of(browsers.cbegin(), browsers.cend(), [](const QString& browser) {
        return !browser.isEmpty() && !QStandardPaths::findExecutable(browser).isEmpty();
    });
}

// xdg-open starts for anything and fails out of sight, so QDesktopServices
// reports success with no program to show it: none set for the type means
// nothing opens, but for what a browser shows.
bool hasDefaultProgram(const QString& type)
{
    const std::optional<QString> program = defaultProgramFor(type);
    if (!program)
        return true;  // no answer: leave it to xdg-open
    static const QStringList web = {QStringLiteral("text/html"), QStringLiteral("application/xhtml+xml"),
        QStringLiteral("x-scheme-handler/http"), QStringLiteral("x-scheme-handler/https")};
    return !program->isEmpty() || (web.contains(type) && hasBrowser());
}

// The type the desktop chooses a program by; empty for a file that is missing.
QString typeToOpen(const QUrl& url)
{
    if (!url.isLocalFile())
        return QStringLiteral("x-scheme-handler/") + url.scheme();
    const QString path = url.toLocalFile();
    if (!QFileInfo(path).isFile())
        return {};
    return QMimeDatabase().mimeTypeForFile(path).name();
}

}  // namespace

bool SystemDesktop::openUrl(const QUrl& url)
{
    const QString type = typeToOpen(url);
    if (type.isEmpty() || !hasDefaultProgram(type))
        return false;
    return QDesktopServices::openUrl(url);
}

bool SystemDesktop::openFromTemplate(const QString& templatePath)
{
    const QFileInfo file(templatePath);
    if (!file.isFile())
        return false;
    // LibreOffice's -n opens the file as a new untitled document made from
    // it, as its own File > New from template does: Save asks for a name.
    if (QStringList command = libreOfficeCommand(
            defaultProgramFor(QMimeDatabase().mimeTypeForFile(templatePath).name()).value_or(QString()));
        !command.isEmpty()) {
        const QString program = command.takeFirst();
        command << QStringLiteral("-n") << file.absoluteFilePath();
        return QProcess::startDetached(program, command, file.absolutePath());
    }
    // Other programs have no such way that works from outside: they get a
    // copy of their own, so that the template is never what they hold.
    const QString copy = privateCopyOf(templatePath);
    return !copy.isEmpty() && openUrl(QUrl::fromLocalFile(copy));
}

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

// Messages carry names and values from files, settings and the system: shown
// as rich text, a value such as "<a href=...>" would become a live link.
void setPlainText(QMessageBox* box, const QString& text)
{
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
}

// A message box whose frame stands at a given corner. It is placed once its
// size is final, which a message box works out only as it is shown.
class PlacedMessageBox : public QMessageBox {
public:
    PlacedMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QPoint frameCorner)
        : QMessageBox(icon, title, {}, buttons, messageParent())
        , m_frameCorner(frameCorner)
    {
        setPlainText(this, text);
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
    QMessageBox box(
        QMessageBox::Critical, QApplication::applicationDisplayName(), {}, QMessageBox::Ok, messageParent());
    setPlainText(&box, text);
    box.exec();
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

QString SystemDesktop::userFontFolder()
{
    // ${XDG_DATA_HOME:-$HOME/.local/share}/fonts, which fontconfig reads by default.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/fonts/strivo");
}

bool SystemDesktop::refreshFontCache(const QString& folder)
{
    QProcess cache;
    cache.start(QStringLiteral("fc-cache"), {QStringLiteral("-f"), folder});
    return cache.waitForFinished(60000) && cache.exitStatus() == QProcess::NormalExit && cache.exitCode() == 0;
}
