// make_docs: builds the manual (strivois.pdf) and the help pages with the
// help project that chmcmd compiles into strivo.chm, from the HTML pages of
// data/manual. The pictures are grabbed from the real windows, offscreen,
// so they never go stale. usage: make_docs PAGES_DIR OUT_DIR

#include "app/Program.h"
#include "output/BarcodeFonts.h"
#include "platform/Desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>

namespace {

// The pages in reading order, with their titles for the contents.
const char* const kPages[][2] = {
    {"index.html", "Strivo"},
    {"main.html", "The main window"},
    {"barcodes.html", "Barcode kinds, heights and check digits"},
    {"copy.html", "Copying into your word processor"},
    {"sample.html", "The sample page"},
    {"export.html", "Exporting an image"},
    {"labels.html", "Label sheets"},
    {"tips.html", "Tip of the Day"},
    {"about.html", "About and Update"},
    {"commandline.html", "The command strivo-encode"},
    {"settings.html", "The settings file"},
    {"troubleshooting.html", "Troubleshooting"},
};

// A desktop that answers nothing and shows nothing: the windows are only
// photographed.
class QuietDesktop : public Desktop {
public:
    explicit QuietDesktop(QString documents) : m_documents(std::move(documents)) {}
    bool openUrl(const QUrl&) override { return true; }
    QString documentsFolder() override { return m_documents; }
    QString currentFolder() override { return QDir::currentPath(); }
    QString programName() override { return QStringLiteral("strivo"); }
    QDate today() override { return QDate(2026, 1, 1); }
    void beep() override {}
    void warning(const QString&, QPoint) override {}
    bool confirm(const QString&, const QString&, QPoint) override { return false; }
    void showError(const QString&) override {}
    QString saveFileName(QWidget*, const QString&, const QString&, const QStringList&, int&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }

private:
    QString m_documents;
};

bool grab(QWidget* window, const QString& path)
{
    window->show();
    QApplication::processEvents();
    const bool saved = window->grab().save(path);
    window->hide();
    QApplication::processEvents();
    return saved;
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: make_docs PAGES_DIR OUT_DIR\n", stderr);
        return 2;
    }
    const QDir pages(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString help = out.filePath(QStringLiteral("help"));
    QDir().mkpath(help + QStringLiteral("/images"));
    loadBarcodeFonts();

    // The windows as a user sees them, with the shipped tips.
    QTemporaryDir documents;
    QDir().mkpath(documents.filePath(QStringLiteral("Strivo")));
    // With the tip at start-up off: a modal dialog would wait for a click.
    QString tips = readText(pages.filePath(QStringLiteral("../strivotips.ini")));
    tips.replace(QStringLiteral("[TipoftheDay]\n"), QStringLiteral("[TipoftheDay]\nEnabled=0\n"));
    writeText(documents.filePath(QStringLiteral("Strivo/strivotips.ini")), tips);
    QuietDesktop desktop(documents.path());
    Program program(desktop);
    program.Form1.show();
    QApplication::processEvents();
    program.Form1.BarTextInput->setText(QStringLiteral("1234567890"));
    program.Form1.MakeBarCodeClick->click();
    const std::pair<QWidget*, const char*> windows[] = {
        {&program.Form1, "main.png"},     {&program.WarningBox, "warning.png"}, {&program.Tip, "tip.png"},
        {&program.Form2, "about.png"},    {&program.Form3, "labels.png"},       {&program.Convert2, "export.png"},
        {&program.Form4, "update.png"},
    };
    for (const auto& [window, name] : windows) {
        if (!grab(window, help + QStringLiteral("/images/") + QString::fromLatin1(name))) {
            std::fprintf(stderr, "make_docs: cannot save %s\n", name);
            return 1;
        }
    }

    // The help pages and their project for chmcmd.
    QString files;
    QString contents = QStringLiteral("<html><body><ul>\n");
    QString manual;
    for (const auto& [page, title] : kPages) {
        const QString html = readText(pages.filePath(QString::fromLatin1(page)));
        if (html.isEmpty() || !writeText(help + u'/' + QString::fromLatin1(page), html)) {
            std::fprintf(stderr, "make_docs: cannot copy %s\n", page);
            return 1;
        }
        files += QString::fromLatin1(page) + u'\n';
        contents += QStringLiteral("<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"%1\">"
                                   "<param name=\"Local\" value=\"%2\"></object>\n")
                        .arg(QString::fromLatin1(title), QString::fromLatin1(page));
        // Each page's body, on a page of its own in the manual.
        static const QRegularExpression body(QStringLiteral("<body>(.*)</body>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        manual += QStringLiteral("<div style=\"page-break-before: always\">%1</div>\n")
                      .arg(body.match(html).captured(1));
    }
    for (const auto& [window, name] : windows)
        files += QStringLiteral("images/") + QString::fromLatin1(name) + u'\n';
    writeText(help + QStringLiteral("/toc.hhc"), contents + QStringLiteral("</ul></body></html>\n"));
    writeText(help + QStringLiteral("/strivo.hhp"),
              QStringLiteral("[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=strivo.chm\n"
                             "Contents file=toc.hhc\nDefault topic=index.html\n"
                             "Language=0x409 English (United States)\nTitle=Strivo Help\n\n[FILES]\n") +
                  files);

    QTextDocument document;
    document.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(help + u'/').toString());
    document.setHtml(QStringLiteral("<html><body>") + manual.mid(manual.indexOf(u'>') + 1) +
                     QStringLiteral("</body></html>"));
    QPdfWriter pdf(out.filePath(QStringLiteral("strivois.pdf")));
    pdf.setTitle(QStringLiteral("Strivo manual"));
    pdf.setCreator(QStringLiteral("Strivo"));
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    document.print(&pdf);
    return 0;
}
