/*
 * TConvert2 is the export dialog. Resolution radio buttons and a bar-reduction spin box feed a
 * readout of printed sizes. Save As asks the main window for the barcode through m_current, draws
 * an image or renders vector outlines, writes the file, and grades a saved bitmap. m_filterIndex,
 * taken from the save dialog's filter, decides whether the resolution group is enabled and whether
 * the output is raster or vector. showPrintedSizes runs again whenever the resolution, the
 * reduction, the filter, the dialog's showing or a save may have changed what it shows.
 */
#include "output/graphic.h"

#include "drawing/BarcodeImage.h"
#include "drawing/BarcodeVector.h"
#include "formats/PrinterDots.h"
#include "formats/PrinterResolutions.h"
#include "messages/WriteError.h"
#include "platform/Desktop.h"
#include "platform/Placement.h"
#include "settings/StoredSettings.h"
#include "verify/ImageGrade.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The save dialog's filters, in the order of ImageFormat (ImageFormatForFilter),
// each shown in the user's language.
const char* const kFilterTexts[] = {
    QT_TRANSLATE_NOOP("TConvert2", "Windows BMP file (*.bmp)"),
    QT_TRANSLATE_NOOP("TConvert2", "Windows GIF file (*.gif)"),
    QT_TRANSLATE_NOOP("TConvert2", "Windows JPG file (*.jpg)"),
    QT_TRANSLATE_NOOP("TConvert2", "Windows PNG file (*.png)"),
    QT_TRANSLATE_NOOP("TConvert2", "SVG vector file (*.svg)"),
    QT_TRANSLATE_NOOP("TConvert2", "PDF vector file (*.pdf)"),
    QT_TRANSLATE_NOOP("TConvert2", "EPS vector file (*.eps)"),
};
// Adding a format to ImageFormatForFilter without a filter text here fails to compile.
static_assert(std::size(kFilterTexts) == kExportFilterCount);

}  // namespace

// current returns nothing when there is no barcode to export. pointSize may be an empty function,
// which showPrintedSizes treats as an unknown size.
TConvert2::TConvert2(Desktop& desktop, QWidget* mainWindow, std::function<std::optional<ExportRequest>()> current,
    std::function<std::optional<int>()> pointSize)
    : QDialog(mainWindow)
    , m_desktop(desktop)
    , m_mainWindow(mainWindow)
    , m_current(std::move(current))
    , m_pointSize(std::move(pointSize))
{
    setObjectName(QStringLiteral("Convert2"));
    setWindowTitle(tr("Convert to bmp, gif, jpg, or png"));
    auto* layout = new QVBoxLayout(this);
    // The dialog resizes to its content, so the readout's changing text never gets clipped.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    GroupBox1 = new QGroupBox(tr(" Bitmap Resolution "));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setToolTip(tr("Set the resolution of the graphic you are about to make"));
    auto* group = new QVBoxLayout(GroupBox1);
    group->addLayout(buildResolutions());
    layout->addWidget(GroupBox1);
    // This must follow buildResolutions, because it connects to m_resolutions' buttons. It also
    // creates the DotReadout that is added on the next line.
    addPrinterDots(group);
    layout->addWidget(DotReadout);
    QualityGrade = new QLabel;
    QualityGrade->setObjectName(QStringLiteral("QualityGrade"));
    QualityGrade->setWordWrap(true);
    layout->addWidget(QualityGrade);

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
    // This needs the button group, BarReduction and DotReadout, so it comes after all of them
    // exist.
    showPrintedSizes();
}

// RB300, RB600, ...: the office printers' resolutions from the left, then the
// thermal label printers'.
QLayout* TConvert2::buildResolutions()
{
    auto* row = new QHBoxLayout;
    m_resolutions = new QButtonGroup(this);
    int officeCount = 0;
    // Two passes over the table put every office resolution before the thermal ones, each in table
    // order.
    for (const bool thermal : {false, true}) {
        for (const PrinterResolution& resolution : kPrinterResolutions) {
            if (resolution.thermal != thermal)
                continue;
            auto* button = new QRadioButton(QStringLiteral("%1 dpi").arg(resolution.dpi));
            button->setObjectName(QStringLiteral("RB%1").arg(resolution.dpi));
            // The first two office resolutions have always had a hint, the
            // later ones none; the thermal printers' says what it is for.
            if (thermal)
                button->setToolTip(tr("Set to %1 dpi, for thermal label printers").arg(resolution.dpi));
            else if (officeCount++ < 2)
                button->setToolTip(tr("Set to %1 dpi").arg(resolution.dpi));
            // The button's id is its dpi, so checkedId gives the resolution directly.
            m_resolutions->addButton(button, resolution.dpi);
            row->addWidget(button);
        }
    }
    // kDefaultPrinterDpi must be a dpi listed in kPrinterResolutions, since button() is
    // dereferenced.
    m_resolutions->button(kDefaultPrinterDpi)->setChecked(true);
    return row;
}

void TConvert2::addPrinterDots(QVBoxLayout* group)
{
    // Inside the resolution's group: like the resolution, it is for images only.
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Bar width &reduction:"));
    label->setObjectName(QStringLiteral("BarReductionLabel"));
    BarReduction = new QSpinBox;
    BarReduction->setObjectName(QStringLiteral("BarReduction"));
    BarReduction->setRange(0, kMaxBarReduction);
    BarReduction->setSuffix(tr(" dots"));
    const QString hint = tr("Printer dots taken from every bar and given to the space after it, for ink that spreads");
    label->setToolTip(hint);
    BarReduction->setToolTip(hint);
    label->setBuddy(BarReduction);  // names the box for screen readers
    row->addWidget(label);
    row->addWidget(BarReduction);
    row->addStretch();
    group->addLayout(row);
    // Switching to the singular " dot" at exactly 1 keeps the suffix grammatical.
    connect(BarReduction, &QSpinBox::valueChanged, this, [this](int dots) {
        BarReduction->setSuffix(dots == 1 ? tr(" dot") : tr(" dots"));
        showPrintedSizes();
    });

    // What the dots make of the barcode, below the group: it speaks of vector files too.
    DotReadout = new QLabel;
    DotReadout->setObjectName(QStringLiteral("DotReadout"));
    for (QAbstractButton* button : m_resolutions->buttons()) {
        // Reacting only when a button becomes checked avoids a second update from the button being
        // unchecked.
        connect(button, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked)
                showPrintedSizes();
        });
    }
}

int TConvert2::resolution() const
{
    // checkedId is -1 when no button is checked, which gives the fallback.
    const int dpi = m_resolutions->checkedId();
    return dpi > 0 ? dpi : kFallbackPrinterDpi;
}

// The dpi goes through PrinterResolutionFor, and the button for that result's dpi is checked.
void TConvert2::setResolution(int dpi) { m_resolutions->button(PrinterResolutionFor(dpi).dpi)->setChecked(true); }

int TConvert2::barReduction() const { return BarReduction->value(); }

void TConvert2::setBarReduction(int dots) { BarReduction->setValue(dots); }

// Returns text only when the size can be planned without reduction but not with it. Any other
// failure returns empty, so the planner's own error is shown instead.
QString TConvert2::reductionError(int pointSize, int dpi, int reduction)
{
    const DotPlanResult whole = PlanPrinterDots(pointSize, dpi, 0);
    if (pointSize < 1 || !whole.plan || PlanPrinterDots(pointSize, dpi, reduction).plan)
        return {};
    return tr("A bar width reduction of %1 dots leaves nothing of the narrow bar, which is %2 dots at %3 dpi.")
        .arg(reduction)
        .arg(whole.plan->narrow)
        .arg(dpi);
}

QString TConvert2::printedSizes(std::optional<int> pointSize, int dpi, int reduction, bool vector)
{
    if (!pointSize || *pointSize < 1)
        return tr("The point size in the main window is not a whole number above 0.");
    const QLocale locale;
    const auto number = [&](double value, int decimals) { return locale.toString(value, 'f', decimals); };
    if (vector) {
        // The narrow module is the em in millimetres, pointSize × 25.4 / 72, divided by the
        // modules per em; no dpi enters.
        const double narrow = *pointSize * 25.4 / 72 / kModulesPerEm;
        return tr("SVG, PDF and EPS keep the exact sizes at %1 points:\nnarrow %2 mm, wide:narrow %3")
            .arg(*pointSize)
            .arg(number(narrow, 3), number(kFontWideToNarrow, 2));
    }
    const DotPlanResult result = PlanPrinterDots(*pointSize, dpi, reduction);
    if (!result.plan) {
        const QString error = reductionError(*pointSize, dpi, reduction);
        // The reduction's own explanation, when there is one, takes the place of the planner's
        // message.
        return error.isEmpty() ? QString::fromStdString(result.error) : error;
    }
    const DotPlan& plan = *result.plan;
    QString text = tr("Printed at %1 points and %2 dpi:\nnarrow %3 dots (%4 mm), wide %5 dots, wide:narrow %6")
                       .arg(*pointSize)
                       .arg(dpi)
                       .arg(plan.narrow)
                       .arg(number(plan.narrowMillimetres(), 3))
                       .arg(plan.wide)
                       .arg(number(plan.ratio(), 2));
    if (reduction == 1)
        text += u'\n' + tr("bars 1 dot narrower and spaces 1 dot wider");
    else if (reduction > 1)
        text += u'\n' + tr("bars %1 dots narrower and spaces %1 dots wider").arg(reduction);
    return text;
}

void TConvert2::showPrintedSizes()
{
    // An empty callback is treated the same as a size that cannot be read.
    const std::optional<int> points = m_pointSize ? m_pointSize() : std::nullopt;
    DotReadout->setText(
        printedSizes(points, resolution(), barReduction(), IsVectorFormat(ImageFormatForFilter(m_filterIndex))));
}

bool TConvert2::event(QEvent* event)
{
    const bool shownOrActive = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
    // The dialog is placed beside the main window each time it shows or is activated.
    if (shownOrActive && m_mainWindow)
        placeBeside(this, m_mainWindow, QPoint(80, 170));
    // The main window's point size may have changed since the last visit.
    if (event->type() == QEvent::Show)
        showPrintedSizes();
    return QDialog::event(event);
}

void TConvert2::setFilterIndex(int index)
{
    m_filterIndex = index;
    // Vector files have no resolution: the point size alone sets their size.
    GroupBox1->setEnabled(!IsVectorFormat(ImageFormatForFilter(index)));
    showPrintedSizes();
}

void TConvert2::MakeGraphicClick()
{
    // saveAs may return early, but the readout is refreshed regardless.
    saveAs();
    // Each save reads the main window afresh, and may change the file type.
    showPrintedSizes();
}

void TConvert2::saveAs()
{
    const std::optional<ExportRequest> request = m_current();
    if (!request)
        return;
    // An image that cannot be made is reported before the file is asked for.
    QImage image;
    // drawImage may run twice: before the file dialog for a raster filter, and after it when the
    // user switched from a vector filter to a raster one.
    const auto drawImage = [&] {
        const QString refused = reductionError(request->pointSize, resolution(), barReduction());
        if (!refused.isEmpty()) {
            m_desktop.showError(refused);
            return false;
        }
        image = DrawBarcodeImage(request->text, request->family, request->pointSize, resolution(), barReduction());
        if (image.isNull())
            m_desktop.showError(tr("A bar code image at %1 points cannot be made.").arg(request->pointSize));
        return !image.isNull();
    };
    // Only raster formats need the image up front; a refused image stops the save before any
    // dialog opens.
    if (!IsVectorFormat(ImageFormatForFilter(m_filterIndex)) && !drawImage())
        return;
    // Where the last save went, while it is there; else, the program's own
    // folder not being the user's to write in, the Documents folder.
    QString folder = m_lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = m_desktop.documentsFolder();
    if (folder.isEmpty())
        folder = QDir::homePath();
    QStringList filters;
    for (const char* filter : kFilterTexts)
        filters.append(tr(filter));
    // filterIndex goes in and comes back changed. It is applied even on cancel, so the user's
    // filter choice sticks.
    int filterIndex = m_filterIndex;
    const QString chosen = m_desktop.saveFileName(this, folder, m_lastFileName, filters, filterIndex);
    setFilterIndex(filterIndex);
    if (chosen.isEmpty())
        return;
    const ImageFormat format = ImageFormatForFilter(m_filterIndex);
    // The extension is forced to match the chosen filter, whatever the user typed.
    const QString path = ForceExtension(chosen, ExtensionOf(format));
    // Name and folder are remembered only once a file has been chosen.
    m_lastFileName = QFileInfo(path).fileName();
    m_lastFolder = QFileInfo(path).absolutePath();
    QString error;
    if (IsVectorFormat(format)) {
        std::optional<FontOutlines> outlines = BarcodeOutlines(request->family);
        if (!outlines) {
            error = WriteError(path, QCoreApplication::translate("WriteError", "the barcode font could not be read"));
        } else {
            VectorRenderer vectors(std::move(*outlines), request->pointSize);
            // Vector files are rendered with a white background (not transparent).
            error = WriteVectorFile(vectors.render(request->text.toStdU16String(), format, false), path);
        }
    } else if (image.isNull() && !drawImage()) {
        return;
    } else {
        error = WriteBarcodeImage(image, path, format);
    }
    if (!error.isEmpty())
        m_desktop.showError(error);
    // Only a successfully written raster file is graded; otherwise the grade line is cleared.
    showGrade(error.isEmpty() && !IsVectorFormat(format) ? path : QString(), request->digits);
}

void TConvert2::showGrade(const QString& imagePath, const QString& digits)
{
    // The file as written, JPEG's losses included.
    if (imagePath.isEmpty()) {
        QualityGrade->clear();
        return;
    }
    const ImageGrade grade = GradeImage(QImage(imagePath), digits.toStdString());
    if (!grade.found) {
        QualityGrade->setText(tr("No Interleaved 2 of 5 symbol found in the saved image."));
        return;
    }
    // The grade is shown with one decimal in the user's locale, followed by its letter.
    QualityGrade->setText(
        tr("Print-quality grade of this image: %1 (%2). An image's grade, not a certified verification of a print.")
            .arg(QLocale().toString(grade.grade, 'f', 1), QString(QChar::fromLatin1(grade.letter))));
}
