#include "output/graphic.h"

#include "output/BarcodeImage.h"
#include "output/BarcodeVector.h"
#include "platform/Desktop.h"
#include "platform/Placement.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

const QStringList TConvert2::kFilters = {QStringLiteral("Windows BMP file (*.bmp)"),
    QStringLiteral("Windows GIF file (*.gif)"), QStringLiteral("Windows JPG file (*.jpg)"),
    QStringLiteral("Windows PNG file (*.png)"), QStringLiteral("SVG vector file (*.svg)"),
    QStringLiteral("PDF vector file (*.pdf)")};

namespace {

// The filters' texts for the translation tools: the save dialog shows each
// in the user's language.
[[maybe_unused]] const char* const kFilterTexts[] = {
    QT_TRANSLATE_NOOP("TConvert2", "Windows BMP file (*.bmp)"),
    QT_TRANSLATE_NOOP("TConvert2", "Windows GIF file (*.gif)"),
    QT_TRANSLATE_NOOP("TConvert2", "Windows JPG file (*.jpg)"),
    QT_TRANSLATE_NOOP("TConvert2", "Windows PNG file (*.png)"),
    QT_TRANSLATE_NOOP("TConvert2", "SVG vector file (*.svg)"),
    QT_TRANSLATE_NOOP("TConvert2", "PDF vector file (*.pdf)"),
};

}  // namespace

TConvert2::TConvert2(Desktop& desktop, QWidget* mainWindow, std::function<std::optional<ExportRequest>()> current)
    : QDialog(mainWindow)
    , m_desktop(desktop)
    , m_mainWindow(mainWindow)
    , m_current(std::move(current))
{
    setObjectName(QStringLiteral("Convert2"));
    setWindowTitle(tr("Convert to bmp, gif, jpg, or png"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    GroupBox1 = new QGroupBox(tr(" Bitmap Resolution "));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setToolTip(tr("Set the resolution of the graphic you are about to make"));
    auto* resolutions = new QHBoxLayout(GroupBox1);
    const auto radio = [&](const char* name, const QString& caption, const QString& hint) {
        auto* button = new QRadioButton(caption);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(hint);
        resolutions->addWidget(button);
        return button;
    };
    RB300 = radio("RB300", QStringLiteral("300 dpi"), QStringLiteral("Set to 300 dpi"));
    RB600 = radio("RB600", QStringLiteral("600 dpi"), QStringLiteral("Set to 600 dpi"));
    RB900 = radio("RB900", QStringLiteral("900 dpi"), QString());
    RB1200 = radio("RB1200", QStringLiteral("1200 dpi"), QString());
    RB600->setChecked(true);
    layout->addWidget(GroupBox1);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(tr("E&xit"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    MakeGraphic = new QPushButton(tr("&Save As"));
    MakeGraphic->setObjectName(QStringLiteral("MakeGraphic"));
    MakeGraphic->setToolTip(tr("Save your bar code as a bmp, gif, or jpg file with the file name of your choice."));
    MakeGraphic->setAutoDefault(false);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(MakeGraphic);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(MakeGraphic, &QPushButton::clicked, this, &TConvert2::MakeGraphicClick);
}

int TConvert2::resolution() const
{
    if (RB1200->isChecked())
        return 1200;
    if (RB900->isChecked())
        return 900;
    if (RB600->isChecked())
        return 600;
    return 300;
}

void TConvert2::setResolution(int dpi)
{
    (dpi == 1200 ? RB1200 : dpi == 900 ? RB900 : dpi == 600 ? RB600 : RB300)->setChecked(true);
}

bool TConvert2::event(QEvent* event)
{
    const bool shownOrActive = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
    if (shownOrActive && m_mainWindow)
        placeBeside(this, m_mainWindow, QPoint(80, 170));
    return QDialog::event(event);
}

void TConvert2::setFilterIndex(int index)
{
    m_filterIndex = index;
    // Vector files have no resolution: the point size alone sets their size.
    GroupBox1->setEnabled(!IsVectorFormat(ImageFormatForFilter(index)));
}

void TConvert2::MakeGraphicClick()
{
    const std::optional<ExportRequest> request = m_current();
    if (!request)
        return;
    // An image that cannot be made is reported before the file is asked for.
    QImage image;
    const auto drawImage = [&] {
        image = DrawBarcodeImage(request->text, request->family, request->pointSize, resolution());
        if (image.isNull())
            m_desktop.showError(tr("A bar code image at %1 points cannot be made.").arg(request->pointSize));
        return !image.isNull();
    };
    if (!IsVectorFormat(ImageFormatForFilter(m_filterIndex)) && !drawImage())
        return;
    // The program's own folder is not the user's to write in on this system:
    // the dialog opens in the Documents folder instead.
    QString folder = m_desktop.documentsFolder();
    if (folder.isEmpty())
        folder = QDir::homePath();
    QStringList filters;
    for (const QString& filter : kFilters)
        filters.append(tr(filter.toUtf8().constData()));
    int filterIndex = m_filterIndex;
    const QString chosen = m_desktop.saveFileName(this, folder, m_lastFileName, filters, filterIndex);
    setFilterIndex(filterIndex);
    if (chosen.isEmpty())
        return;
    const ImageFormat format = ImageFormatForFilter(m_filterIndex);
    const QString path = ForceExtension(chosen, ExtensionOf(format));
    m_lastFileName = QFileInfo(path).fileName();
    QString error;
    if (IsVectorFormat(format)) {
        std::optional<FontOutlines> outlines = BarcodeOutlines(request->family);
        if (!outlines) {
            error = QStringLiteral("Unable to write to %1: the barcode font could not be read").arg(path);
        } else {
            VectorRenderer vectors(std::move(*outlines), request->pointSize);
            error = WriteVectorFile(vectors.render(request->text.toStdU16String(), format, false), path);
        }
    } else if (image.isNull() && !drawImage()) {
        return;
    } else {
        error = WriteBarcodeImage(image, path, format);
    }
    if (!error.isEmpty())
        m_desktop.showError(error);
}
