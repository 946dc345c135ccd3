/*
 * Turns a rich-text document into clipboard data. runsOf flattens it into runs of one font each,
 * WriteRtf renders those as RTF stored under three MIME names, and HTML and plain text are added
 * beside it. CopyPreviewToClipboard hands the new QMimeData to the clipboard, which takes
 * ownership of it.
 */
#include "output/ClipboardCopy.h"

#include "encoding/FontSelection.h"
#include "formats/Rtf.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

namespace {

std::vector<TextRun> runsOf(const QTextDocument& document)
{
    // Read once per process on the first call, so families installed later are not marked.
    static const auto barcodeFamilies = AllFontFamilies();
    std::vector<TextRun> runs;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks are joined by a newline appended to the previous run; while no run exists yet,
        // none is added, so empty blocks at the start vanish.
        if (block != document.begin() && !runs.empty())
            runs.back().text += u'\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QFont font = fragment.charFormat().font().resolve(base);
            TextRun run;
            run.text = fragment.text().toStdU16String();
            run.family = font.family().toStdString();
            // resolve fills unset properties from the document font; a font sized in pixels
            // reports -1 points and is given 12.
            run.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
            run.noProofing = std::ranges::find(barcodeFamilies, run.family) != barcodeFamilies.end();
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

}  // namespace

QMimeData* documentMimeData(const QTextDocument& document)
{
    auto* data = new QMimeData;
    const std::string rtf = WriteRtf(runsOf(document));
    const QByteArray rtfBytes(rtf.data(), qsizetype(rtf.size()));
    for (const char* type : {"text/rtf", "application/rtf", "text/richtext"})
        data->setData(QString::fromLatin1(type), rtfBytes);
    data->setHtml(QTextDocumentFragment(&document).toHtml());
    data->setText(document.toPlainText());
    return data;
}

void CopyPreviewToClipboard(QTextEdit* preview)
{
    preview->selectAll();
    QApplication::clipboard()->setMimeData(documentMimeData(*preview->document()));
}
