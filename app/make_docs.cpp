// make_docs: builds the manual (strivois.pdf) and the help pages with the
// help project that chmcmd compiles into strivo.chm, from the HTML pages of
// data/manual. The pictures are grabbed from the real windows, offscreen,
// so they never go stale. Both show each picture at its own size, shrunk
// only where it would not fit the manual's text column.
// usage: make_docs PAGES_DIR OUT_DIR

#include "app/Program.h"
#include "drawing/BarcodeFonts.h"
#include "drawing/LabelSheet.h"
#include "encoding/BarcodeEncoder.h"
#include "encoding/FontSelection.h"
#include "platform/QuietDesktop.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <cstdio>
#include <optional>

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
    {"spreadsheet.html", "Barcodes in a spreadsheet"},
    {"tips.html", "Tip of the Day"},
    {"about.html", "About and Update"},
    {"commandline.html", "The command strivo-encode"},
    {"quality.html", "Print quality"},
    {"settings.html", "The settings file"},
    {"troubleshooting.html", "Troubleshooting"},
};

// US Letter with an inch of margin at the sides and the top; the page number
// sits in the lowest kFooterPoints of the text area.
QPageLayout manualPage()
{
    return QPageLayout(
        QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(72, 72, 72, 48), QPageLayout::Point);
}
constexpr qreal kFooterPoints = 24;
constexpr qreal kBodyPoints = 10.5;

// Chapters flow on, so only their headings set them apart. Qt's HTML
// lengths are screen pixels, and a heading takes its size only as a keyword
// (a size in points would lose to the heading's own scaling).
const char kStyleSheet[] = "h1 { font-size: x-large; margin-top: 24px; margin-bottom: 8px; }"
                           "h2 { font-size: large; margin-top: 14px; margin-bottom: 4px; }"
                           "p, li { margin-top: 0px; margin-bottom: 8px; }"
                           "tt { font-size: 9.5pt; }";

// Gives every picture of a page a width and height: its own size in pixels
// where that fits in `limit`, else shrunk to fit with its proportions. Both
// the manual and the help file say so; the help file also lets a narrower
// window shrink it further. Empty when a picture is missing.
std::optional<QString> fitPictures(const QString& html, const QDir& folder, QSizeF limit)
{
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
    QString result;
    qsizetype copied = 0;
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QSizeF size = QImageReader(folder.filePath(match.captured(1))).size();
        if (size.isEmpty()) {
            std::fprintf(stderr, "make_docs: no picture %s\n", qPrintable(match.captured(1)));
            return std::nullopt;
        }
        if (size.width() > limit.width() || size.height() > limit.height())
            size.scale(limit, Qt::KeepAspectRatio);
        result += html.mid(copied, match.capturedEnd() - copied)
            + QStringLiteral(" width=\"%1\" height=\"%2\" style=\"max-width: 100%; height: auto\"")
                  .arg(std::floor(size.width()))
                  .arg(std::floor(size.height()));
        copied = match.capturedEnd();
    }
    return result + html.mid(copied);
}

int pageOf(qreal y, qreal pageHeight) { return int(std::floor(y / pageHeight)); }

// Lays the whole document out afresh. Qt lays out a change only up to
// where its lazy layout had got, which leaves later blocks without lines.
void layOutAgain(QTextDocument& document)
{
    document.setPageSize(document.pageSize());
    document.documentLayout()->documentSize();
}

// Moves to the next page every heading whose next line would not stand on
// the same page, so no chapter title is left alone at the foot of a page.
// Front to back: a page break moves only what follows it.
void keepHeadingsWithText(QTextDocument& document)
{
    const qreal pageHeight = document.pageSize().height();
    layOutAgain(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid() || next.layout()->lineCount() == 0)
            continue;
        const qreal headingTop = block.layout()->position().y() + block.layout()->lineAt(0).y();
        const QTextLine nextLine = next.layout()->lineAt(0);
        const qreal nextBottom = next.layout()->position().y() + nextLine.y() + nextLine.height();
        if (pageOf(headingTop, pageHeight) != pageOf(nextBottom - 0.5, pageHeight)) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            layOutAgain(document);
        }
    }
}

// Prints the document page by page, with the page number at the foot.
void printManual(QTextDocument& document, QPdfWriter& pdf, qreal footerHeight)
{
    QPainter painter(&pdf);
    // Screenshots stay sharp: Qt would store them as JPEG otherwise.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QSizeF page = document.pageSize();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    QFont numberFont = document.defaultFont();
    numberFont.setPointSizeF(9);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            pdf.newPage();
        const QRectF view(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        // A line that starts right at the page's foot belongs to the next
        // page; Qt would draw it on both.
        context.clip = view.adjusted(0, 0, 0, -1);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(numberFont);
        painter.drawText(QRectF(0, page.height(), page.width(), footerHeight), Qt::AlignHCenter | Qt::AlignBottom,
            QString::number(index + 1));
    }
}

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

// The top of a 5160 sheet filled from a list of cartons, with outlines, as
// strivo-encode --labels lays it out.
QImage filledSheetPicture()
{
    constexpr int dpi = 96;
    const LabelSheet& stock = *FindLabelSheet("5160");
    QImage image(dpi * 17 / 2, dpi * 9 / 2, QImage::Format_RGB32);  // the sheet's width, four rows
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    BarcodeOptions options;
    options.kind = BarcodeKind::Itf14;
    const LabelFitter fitter(QString::fromStdString(SelectFontFamily(options)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintLabelOutlines(painter, stock);
    for (int label = 0; label < 4 * stock.columns; ++label) {
        const QString gtin = QStringLiteral("%1").arg(61414100041LL + 17LL * label, 13, 10, QChar(u'0'));
        const EncodeResult result = EncodeBarcode(gtin.toStdU16String(), options);
        SheetLabel content {
            QString::fromStdU16String(result.barcode.fontString), 0, QStringLiteral("Pallet %1").arg(label + 1)};
        content.pointSize = fitter.largestSize(stock, content.barcode, content.caption);
        PaintSheetLabel(painter, stock, label, content, fitter);
    }
    return image;
}

// The pictures of the windows the pages show, in the order the help
// project lists them.
constexpr const char* kWindowPictures[] = {
    "main.png", "warning.png", "tip.png", "about.png", "labels.png", "export.png", "update.png"};

// The windows as a user sees them, with the shipped tips, and a filled sheet.
bool saveWindowPictures(const QDir& pages, const QString& help)
{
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
    QWidget* const windows[] = {&program.Form1, &program.WarningBox, &program.Tip, &program.Form2, &program.Form3,
        &program.Convert2, &program.Form4};
    static_assert(std::size(windows) == std::size(kWindowPictures));
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        if (!grab(windows[i], help + QStringLiteral("/images/") + QString::fromLatin1(kWindowPictures[i]))) {
            std::fprintf(stderr, "make_docs: cannot save %s\n", kWindowPictures[i]);
            return false;
        }
    }
    if (!filledSheetPicture().save(help + QStringLiteral("/images/sheet.png"))) {
        std::fputs("make_docs: cannot save sheet.png\n", stderr);
        return false;
    }
    return true;
}

// The help pages, their contents and their project for chmcmd; returns the
// pages' bodies one after another, for the manual.
std::optional<QString> writeHelpPages(const QDir& pages, const QString& help)
{
    // Pictures as wide as the manual's text column at most, in the pixels
    // Qt sizes HTML pictures in; a quarter of the column's height is left for
    // the heading and the text around a picture.
    const QRectF column = manualPage().paintRect(QPageLayout::Point);
    const qreal pixelsPerPoint = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72.0;
    const QSizeF pictureLimit(
        column.width() * pixelsPerPoint, (column.height() - kFooterPoints) * 0.75 * pixelsPerPoint);

    QString files;
    QString contents = QStringLiteral("<html><body><ul>\n");
    QString manual;
    for (const auto& [page, title] : kPages) {
        const std::optional<QString> html =
            fitPictures(readText(pages.filePath(QString::fromLatin1(page))), QDir(help), pictureLimit);
        if (!html || html->isEmpty() || !writeText(help + u'/' + QString::fromLatin1(page), *html)) {
            std::fprintf(stderr, "make_docs: cannot copy %s\n", page);
            return std::nullopt;
        }
        files += QString::fromLatin1(page) + u'\n';
        contents += QStringLiteral("<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"%1\">"
                                   "<param name=\"Local\" value=\"%2\"></object>\n")
                        .arg(QString::fromLatin1(title), QString::fromLatin1(page));
        // The pages' bodies follow one another in the manual.
        static const QRegularExpression body(
            QStringLiteral("<body>(.*)</body>"), QRegularExpression::DotMatchesEverythingOption);
        manual += body.match(*html).captured(1);
    }
    for (const char* name : kWindowPictures)
        files += QStringLiteral("images/") + QString::fromLatin1(name) + u'\n';
    files += QStringLiteral("images/sheet.png\n");
    writeText(help + QStringLiteral("/toc.hhc"), contents + QStringLiteral("</ul></body></html>\n"));
    writeText(help + QStringLiteral("/strivo.hhp"),
        QStringLiteral("[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=strivo.chm\n"
                       "Contents file=toc.hhc\nDefault topic=index.html\n"
                       "Language=0x409 English (United States)\nTitle=Strivo Help\n\n[FILES]\n")
            + files);
    return manual;
}

void writeManual(const QString& path, const QString& help, const QString& manual)
{
    QPdfWriter pdf(path);
    pdf.setTitle(QStringLiteral("Strivo manual"));
    pdf.setCreator(QStringLiteral("Strivo"));
    pdf.setPageLayout(manualPage());
    // Laid out for the PDF's resolution, not the screen's, so lines break
    // where they are printed.
    const qreal pixelsPerPdfPoint = pdf.resolution() / 72.0;
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&pdf);
    document.setDocumentMargin(0);
    QFont body = document.defaultFont();
    body.setPointSizeF(kBodyPoints);
    document.setDefaultFont(body);
    document.setDefaultStyleSheet(QString::fromLatin1(kStyleSheet));
    document.setPageSize(QSizeF(pdf.width(), pdf.height() - kFooterPoints * pixelsPerPdfPoint));
    document.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(help + u'/').toString());
    document.setHtml(QStringLiteral("<html><body>") + manual + QStringLiteral("</body></html>"));
    keepHeadingsWithText(document);
    printManual(document, pdf, kFooterPoints * pixelsPerPdfPoint);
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
    if (!saveWindowPictures(pages, help))
        return 1;
    const std::optional<QString> manual = writeHelpPages(pages, help);
    if (!manual)
        return 1;
    writeManual(out.filePath(QStringLiteral("strivois.pdf")), help, *manual);
    return 0;
}
