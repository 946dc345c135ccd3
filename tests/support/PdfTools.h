#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// Real document tools for the tests: LibreOffice to make PDFs, poppler to
// read them back.

// Converts a document to PDF with headless LibreOffice (its own profile in
// workDir), seeing the fonts of fontDir as if installed; returns the PDF's
// path, or empty on failure.
QString convertToPdf(const QString& document, const QString& workDir, const QString& fontDir = {});
// Several documents in one LibreOffice run (its start-up is most of the time).
QStringList convertToPdfs(const QStringList& documents, const QString& workDir, const QString& fontDir = {});
// The same to another of LibreOffice's formats, named by its extension ("odt").
QStringList convertWithOffice(
    const QStringList& documents, const QString& workDir, const QString& format, const QString& fontDir = {});

// Places the images in a new LibreOffice Writer document, one paragraph each,
// as its Insert Image command does: each at the size its file gives. Prints
// the document to a PDF in workDir (with a profile of its own there) and
// returns the PDF's path, or empty with the reason in error.
QString placeImagesInWriter(const QStringList& images, const QString& workDir, QString* error = nullptr);

// pdffonts' table for a PDF.
QString pdfFonts(const QString& pdf);

struct PdfWord {
    QString text;
    QRectF box;  // points, from the page's top-left corner
    int page = 0;
};
// Every word with its box, from pdftotext -bbox.
QList<PdfWord> pdfWords(const QString& pdf);

int pdfPageCount(const QString& pdf);

// One page rendered in grey at a resolution (pages count from 1).
QImage renderPdfPage(const QString& pdf, int page, int dpi);
