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
    return convertToPdfs({document}, workDir, fontDir).value(0);
}

QStringList convertToPdfs(const QStringList& documents, const QString& workDir, const QString& fontDir)
{
    // A fontconfig setup of its own that adds the fonts of the build.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!fontDir.isEmpty()) {
        QFile conf(QDir(workDir).filePath(QStringLiteral("fonts.conf")));
        if (conf.open(QIODevice::WriteOnly)) {
            conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                      "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                                      "<dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                           .arg(fontDir, QDir(workDir).filePath(QStringLiteral("fc-cache")))
                           .toUtf8());
            conf.close();
            environment.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
        }
    }
    const QString profile = QUrl::fromLocalFile(QDir(workDir).filePath(QStringLiteral("lo-profile"))).toString();
    const QStringList options = {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                 QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                 QStringLiteral("--outdir"), workDir};
    run(QStringLiteral("soffice"), options + documents, 180000, environment);
    QStringList pdfs;
    for (const QString& document : documents) {
        const QString pdf = QDir(workDir).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
        pdfs << (QFileInfo::exists(pdf) ? pdf : QString());
    }
    return pdfs;
}

QString pdfFonts(const QString& pdf)
{
    return QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf}));
}

QList<PdfWord> pdfWords(const QString& pdf)
{
    QList<PdfWord> words;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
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
            word.box = QRectF(x0, y0, a.value(QLatin1String("xMax")).toDouble() - x0, a.value(QLatin1String("yMax")).toDouble() - y0);
            word.page = page;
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
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QImage renderPdfPage(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                                     QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                                     QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    QImageReader reader(prefix + QStringLiteral(".png"));
    reader.setAllocationLimit(1024);  // MB: a letter page at 600 dpi passes the default 128
    return reader.read().convertToFormat(QImage::Format_Grayscale8);
}
