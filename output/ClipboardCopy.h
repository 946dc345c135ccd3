#pragma once

class QMimeData;
class QTextDocument;
class QTextEdit;

// The whole document as RTF (under the names Linux programs look for), HTML
// and plain text, each run in its own font and size.
QMimeData* documentMimeData(const QTextDocument& document);

// Selects the whole preview and puts it on the clipboard, replacing what
// was there.
void CopyPreviewToClipboard(QTextEdit* preview);
