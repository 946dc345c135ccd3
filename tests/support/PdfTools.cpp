/*
 * Wraps command-line tools for the tests: LibreOffice converts documents, or through a Basic macro
 * inserts pictures into a new Writer document and exports it to PDF, and the poppler tools give a
 * PDF's fonts, its words with their boxes, its page count and a page as a grey image. Every tool
 * goes through run, which returns only standard output and nothing on a timeout, so a failed tool
 * shows as an empty string, no words, zero pages or a null image.
 */
#include "PdfTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// Standard error is kept apart and never read, and the exit code is not looked at: only standard
// output counts. On a timeout the process is killed and reaped, and an empty array comes back.
QByteArray run(const QString& program, const QStringList& arguments, int timeoutMs = 120000,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace

QString convertToPdf(const QString& document, const QString& workDir, const QString& fontDir)
{
    // Empty when the conversion made no file.
    return convertToPdfs({document}, workDir, fontDir).value(0);
}

QStringList convertToPdfs(const QStringList& documents, const QString& workDir, const QString& fontDir)
{
    return convertWithOffice(documents, workDir, QStringLiteral("pdf"), fontDir);
}

QStringList convertWithOffice(
    const QStringList& documents, const QString& workDir, const QString& format, const QString& fontDir)
{
    // A fontconfig setup of its own that adds the fonts of the build.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a font folder, or when the file cannot be written, the tool runs with the system's
    // fontconfig; otherwise the system configuration is included first, fontDir is added, and the
    // cache stays inside workDir.
    if (!fontDir.isEmpty()) {
        QFile conf(QDir(workDir).filePath(QStringLiteral("fonts.conf")));
        if (conf.open(QIODevice::WriteOnly)) {
            conf.write(
                QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                               "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                               "<dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                    .arg(fontDir, QDir(workDir).filePath(QStringLiteral("fc-cache")))
                    .toUtf8());
            conf.close();
            environment.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
        }
    }
    // A user profile of its own inside workDir, apart from any profile of the user's.
    const QString profile = QUrl::fromLocalFile(QDir(workDir).filePath(QStringLiteral("lo-profile"))).toString();
    const QStringList options = {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
        QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), workDir};
    // Three minutes at most; success is judged by which files exist afterwards, not by anything
    // the tool printed.
    run(QStringLiteral("soffice"), options + documents, 180000, environment);
    QStringList converted;
    for (const QString& document : documents) {
        // soffice names each output after the input's base name with the new extension; the list
        // keeps the order of documents, with an empty string where no file was made.
        const QString file = QDir(workDir).filePath(QFileInfo(document).completeBaseName() + u'.' + format);
        converted << (QFileInfo::exists(file) ? file : QString());
    }
    return converted;
}

namespace {

// Insert Image through the dispatcher sizes each picture from its file, as a
// user's insertion does; an image inserted through the document's API, or
// read from HTML or ODF without a size, gets a size of its own instead.
const char kPlaceImagesMacro[] = R"(Sub PlaceImages(list As String, pdf As String, failure As String)
    On Error Goto Failed
    Dim hidden(0) As New com.sun.star.beans.PropertyValue
    hidden(0).Name = "Hidden"
    hidden(0).Value = True
    doc = StarDesktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, hidden())
    controller = doc.getCurrentController()
    dispatcher = createUnoService("com.sun.star.frame.DispatchHelper")
    Dim image(1) As New com.sun.star.beans.PropertyValue
    files = Split(list, "|")
    For i = 0 To UBound(files)
        image(0).Name = "FileName"
        image(0).Value = ConvertToURL(files(i))
        image(1).Name = "AsLink"
        image(1).Value = False
        ' The command is refused until the view has taken in that the text,
        ' not the picture before, is selected (with a picture selected, it
        ' would replace that one): the events have to run first.
        tries = 0
        Do
            controller.select(doc.getText().getEnd())
            Wait 50
            dispatcher.executeDispatch(controller.getFrame(), ".uno:InsertGraphic", "", 0, image())
            tries = tries + 1
        Loop While doc.getGraphicObjects().getCount() <= i And tries < 100
        If doc.getGraphicObjects().getCount() <> i + 1 Then
            Report(failure, "picture " & (i + 1) & " was not inserted: " & files(i))
            Exit Sub
        End If
        dispatcher.executeDispatch(controller.getFrame(), ".uno:SetAnchorToChar", "", 0, Array())
        paragraph = com.sun.star.text.ControlCharacter.PARAGRAPH_BREAK
        doc.getText().insertControlCharacter(doc.getText().getEnd(), paragraph, False)
    Next
    doc.reformat()
    Dim filter(0) As New com.sun.star.beans.PropertyValue
    filter(0).Name = "FilterName"
    filter(0).Value = "writer_pdf_Export"
    doc.storeToURL(ConvertToURL(pdf), filter())
    doc.close(True)
    StarDesktop.terminate()
    Exit Sub
Failed:
    Report(failure, "line " & Erl & ": " & Error$)
End Sub

Sub Report(failure As String, text As String)
    out = FreeFile
    Open failure For Output As #out
    Print #out, text
    Close #out
    StarDesktop.terminate()
End Sub
)";

}  // namespace

QString placeImagesInWriter(const QStringList& images, const QString& workDir, QString* error)
{
    // Records the reason when error is non-null and returns the empty string that every failure
    // path returns.
    const auto failed = [&](const QString& reason) {
        if (error)
            *error = reason;
        return QString();
    };
    const QDir dir(workDir);
    const QString profile = dir.filePath(QStringLiteral("lo-macro-profile"));
    const QString profileUrl = QUrl::fromLocalFile(profile).toString();
    const QString soffice = QStringLiteral("soffice");
    const QString userInstallation = QStringLiteral("-env:UserInstallation=") + profileUrl;
    // The first start writes the profile's macro library; the macro goes in after it.
    run(soffice, {userInstallation, QStringLiteral("--headless"), QStringLiteral("--terminate_after_init")}, 180000);
    // Module1.xba of the Standard library exists only once the first start has made the profile.
    QFile module(profile + QStringLiteral("/user/basic/Standard/Module1.xba"));
    if (!module.exists())
        return failed(QStringLiteral("LibreOffice made no profile in ") + profile);
    if (!module.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(module.errorString());
    // Escaped because the Basic source sits as text inside the XML module file, where its quotes,
    // ampersands and angle brackets would otherwise be markup.
    const QByteArray source = QString::fromUtf8(kPlaceImagesMacro).toHtmlEscaped().toUtf8();
    module.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<!DOCTYPE script:module PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" \"module.dtd\">\n"
                 "<script:module xmlns:script=\"http://openoffice.org/2000/script\" script:name=\"Module1\" "
                 "script:language=\"StarBasic\">\n"
        + source + "</script:module>\n");
    module.close();

    QString pdf = dir.filePath(QStringLiteral("placed.pdf"));
    const QString failure = dir.filePath(QStringLiteral("placed-failure.txt"));
    // An earlier placed.pdf is removed so that only one written by this run counts as success.
    QFile::remove(pdf);
    // The pictures travel as one string joined by '|', which the macro splits again, and each
    // argument sits in double quotes, so no path may contain '|' or '"'.
    const QString call = QStringLiteral("macro:///Standard.Module1.PlaceImages(\"%1\",\"%2\",\"%3\")")
                             .arg(images.join(u'|'), pdf, failure);
    run(soffice, {userInstallation, QStringLiteral("--headless"), QStringLiteral("--norestore"), call}, 180000);
    // Only Report writes the failure file, so its existence means the macro gave up; its text
    // names the picture or the Basic line and error.
    QFile reason(failure);
    if (reason.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("the macro failed: ") + QString::fromUtf8(reason.readAll()).trimmed());
    // The macro can end without a report and still leave no PDF, so the file is checked as well.
    if (!QFileInfo::exists(pdf))
        return failed(QStringLiteral("LibreOffice wrote no PDF"));
    return pdf;
}

QString pdfFonts(const QString& pdf) { return QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf})); }

QList<PdfWord> pdfWords(const QString& pdf)
{
    QList<PdfWord> words;
    // pdftotext -bbox writes XHTML with a page element for each page and a word element for each
    // word carrying xMin, yMin, xMax and yMax.
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    // Counts page elements as they open, so words on the first page get page 1.
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const auto a = xml.attributes();
            PdfWord word;
            const double x0 = a.value(QLatin1String("xMin")).toDouble();
            const double y0 = a.value(QLatin1String("yMin")).toDouble();
            word.box = QRectF(
                x0, y0, a.value(QLatin1String("xMax")).toDouble() - x0, a.value(QLatin1String("yMax")).toDouble() - y0);
            word.page = page;
            // readElementText consumes the word up to its end tag, so the loop resumes after it.
            word.text = xml.readElementText();
            words.append(word);
        }
    }
    return words;
}

int pdfPageCount(const QString& pdf)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // 0 when pdfinfo failed or printed no Pages line.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QImage renderPdfPage(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // -f and -l both name the one page, counted from 1, and -singlefile writes prefix.png without
    // a page number, the name read below.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
            QStringLiteral("-singlefile"), pdf, prefix});
    QImageReader reader(prefix + QStringLiteral(".png"));
    reader.setAllocationLimit(1024);  // MB: a letter page at 600 dpi passes the default 128
    // A missing PNG reads as a null image, which stays null after conversion.
    return reader.read().convertToFormat(QImage::Format_Grayscale8);
}
