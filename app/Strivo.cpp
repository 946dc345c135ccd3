#include "app/Strivo.h"

#include "app/MainWindowText.h"

#include "drawing/BarcodeFonts.h"
#include "drawing/SamplePage.h"
#include "encoding/FontSelection.h"
#include "info/About.h"
#include "info/Help.h"
#include "info/tips.h"
#include "info/update.h"
#include "output/ClipboardCopy.h"
#include "output/FontInstall.h"
#include "output/SamplePrint.h"
#include "output/graphic.h"
#include "output/labels.h"
#include "output/warning.h"
#include "platform/Desktop.h"
#include "platform/Placement.h"
#include "product/Vendor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace mainwindow;

namespace {

// Longer inputs keep a steady cursor (see connectHandlers).
constexpr qsizetype kSteadyCursorLength = 20000;

void applyCharFont(QTextCursor& cursor, const QFont& font)
{
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    cursor.mergeCharFormat(format);
}

// The point size's rule: a whole number, blanks around it allowed.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    return ok ? std::optional(size) : std::nullopt;
}

}  // namespace

TForm1::TForm1(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Make a Strivo"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 10));
    buildControls();
    connectHandlers();
    rememberAppliedOptions();
    BarTextInput->setFocus();  // the user types the number first
}

TForm1::~TForm1() { QGuiApplication::styleHints()->setCursorFlashTime(m_cursorFlashTime); }

void TForm1::connectHandlers()
{
    connect(MakeBarCodeClick, &QPushButton::clicked, this, &TForm1::MakeBarCodeClickClick);
    // Radio buttons act when they become checked, not when another one unchecks them.
    const auto whenChecked = [this](QRadioButton* button, void (TForm1::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    whenChecked(StandardButton, &TForm1::HumanButtonClick);
    whenChecked(HumanButton, &TForm1::HumanButtonClick);
    whenChecked(ITF14, &TForm1::ITF14Click);
    for (QRadioButton* size : {SizeB, SizeC, SizeD, SizeE, SizeF})
        whenChecked(size, &TForm1::StandardButtonClick);
    connect(BearerBox, &QCheckBox::toggled, this, &TForm1::BearerBoxClick);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(PointSize, &QComboBox::currentTextChanged, this, &TForm1::PointSizeExit);
    connect(HelpButtonClick, &QPushButton::clicked, this, &TForm1::HelpButtonClickClick);
    connect(CopyClipBoard, &QPushButton::clicked, this, &TForm1::CopyClipBoardClick);
    connect(PrintBarCode, &QPushButton::clicked, this, &TForm1::PrintBarCodeClick);
    connect(BuildGraphic, &QPushButton::clicked, this, &TForm1::BuildGraphicClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(PrintLabels, &QPushButton::clicked, this, &TForm1::PrintLabelsClick);
    connect(TipCheckBox, &QCheckBox::toggled, this, &TForm1::TipCheckBoxClick);
    // Each blink of the cursor redraws the whole line of a field, which for
    // hundreds of thousands of digits keeps a core a third busy while the
    // window idles: the cursor stays steady while the input is that long.
    m_cursorFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    connect(BarTextInput, &QLineEdit::textChanged, this, [this](const QString& text) {
        const int wanted = text.size() > kSteadyCursorLength ? 0 : m_cursorFlashTime;
        if (QGuiApplication::styleHints()->cursorFlashTime() != wanted)
            QGuiApplication::styleHints()->setCursorFlashTime(wanted);
    });
    PointSize->installEventFilter(this);
    BarTextInput->installEventFilter(this);
    StaticText3->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, &TForm1::startOnce);
    } else if (watched == BarTextInput && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            HelpButtonClickClick();
            return true;
        }
    } else if (watched == PointSize && event->type() == QEvent::FocusOut) {
        // Leaving the window or opening the list is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            applyLeavingPointSize();
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            StandardButtonClick();
    } else if (watched == StaticText3 && event->type() == QEvent::MouseButtonRelease) {
        // A link follows the left button only, as links do everywhere else.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            StaticText3Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::warnAtMainWindow(const QString& text) { m_desktop.warning(text, pos() + QPoint(100, 100)); }

std::optional<int> TForm1::convertPointSize(const QString& text)
{
    const std::optional<int> size = wholeNumber(text);
    if (!size)
        m_desktop.showError(tr("'%1' is not a valid integer value").arg(text));
    return size;
}

std::optional<int> TForm1::pointSizeQuietly() const { return wholeNumber(PointSize->currentText()); }

std::optional<BarcodeOptions> TForm1::readOptions()
{
    const std::optional<int> size = convertPointSize(PointSize->currentText());
    if (!size)
        return std::nullopt;
    BarcodeOptions options = readOptionsButSize();
    options.pointSize = *size;
    return options;
}

BarcodeOptions TForm1::readOptionsButSize() const
{
    BarcodeOptions options;
    options.kind = ITF14->isChecked() ? BarcodeKind::Itf14
        : StandardButton->isChecked() ? BarcodeKind::Standard
                                      : BarcodeKind::HumanReadable;
    options.bearer = BearerBox->isChecked();
    options.height = SizeB->isChecked() ? HeightLetter::B
        : SizeC->isChecked()            ? HeightLetter::C
        : SizeD->isChecked()            ? HeightLetter::D
        : SizeE->isChecked()            ? HeightLetter::E
                                        : HeightLetter::F;
    options.checksum = CheckBox1->isChecked();
    return options;
}

void TForm1::focusInput() { BarTextInput->setFocus(); }

void TForm1::MakeBarCodeClickClick()
{
    focusInput();
    // The point size is checked before anything changes.
    const std::optional<BarcodeOptions> options = readOptions();
    if (!options)
        return;
    const QString input = BarTextInput->text();
    const EncodeResult result = EncodeBarcode(
        std::u16string_view(reinterpret_cast<const char16_t*>(input.utf16()), size_t(input.size())), *options);
    if (!result.ok()) {
        // The encoder's texts are English; the window shows them in the user's language.
        showPreviewMessage(QCoreApplication::translate(kEncoderTextContext, std::string(result.error).c_str()));
        return;
    }
    const QString fontString = QString::fromStdU16String(result.barcode.fontString);
    BarTextOut->setText(fontString);
    const QFont font = barcodeFont(QString::fromStdString(SelectFontFamily(*options)), options->pointSize);
    // Cleared before the font changes, or the last barcode would be laid out
    // again in the new font only to be thrown away.
    BarCodeOut->clear();
    BarCodeOut->setFont(font);
    // Inserted with its font in one step: setting the text and then its font
    // would lay out a long barcode twice. In an edit block the cursor does
    // not work out its place at the end of the line, a second pass as long
    // as the layout.
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    QTextCursor cursor(BarCodeOut->document());
    cursor.beginEditBlock();
    cursor.insertText(fontString, format);
    cursor.endEditBlock();
    m_shownDigits = QString::fromStdString(result.barcode.digits);
    describePreview(font);
    BarcodeMade = true;
}

// The font string means nothing read aloud: the preview tells a screen
// reader what it shows instead.
void TForm1::describePreview(const QFont& font)
{
    BarCodeOut->setAccessibleDescription(
        tr("Bar code of %1 in the font %2 at %3 points").arg(m_shownDigits, font.family()).arg(font.pointSize()));
}

void TForm1::showPreviewMessage(const QString& text)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    BarCodeOut->setFont(font);
    BarCodeOut->setPlainText(text);
    QTextCursor all(BarCodeOut->document());
    all.select(QTextCursor::Document);
    applyCharFont(all, font);
    BarTextOut->clear();
    BarCodeOut->setAccessibleDescription({});  // its hint again
    BarcodeMade = false;
    m_desktop.beep();
}

bool TForm1::RestyleShownBarcode()
{
    if (!BarcodeMade)
        return true;
    const std::optional<BarcodeOptions> options = readOptions();
    if (!options)
        return false;
    const QString shown = BarTextOut->text();
    if (shown.isEmpty())
        return true;
    QTextCursor found = BarCodeOut->document()->find(shown, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return true;  // the user edited one of the boxes: nothing to re-style
    const QFont font = barcodeFont(QString::fromStdString(SelectFontFamily(*options)), options->pointSize);
    applyCharFont(found, font);
    describePreview(font);
    return true;
}

void TForm1::ClearShownBarcode()
{
    BarcodeMade = false;
    BarTextOut->clear();
    // The empty preview must not keep the barcode's font: an empty line 72
    // points high would still need a scroll bar.
    BarCodeOut->setFont(QFont());
    BarCodeOut->clear();
    BarCodeOut->setAccessibleDescription({});
}

void TForm1::rememberAppliedOptions()
{
    const auto checked = [](std::initializer_list<QRadioButton*> buttons) {
        for (QRadioButton* button : buttons) {
            if (button->isChecked())
                return button;
        }
        return *buttons.begin();
    };
    m_applied.kind = checked({StandardButton, HumanButton, ITF14});
    m_applied.bearer = BearerBox->isChecked();
    m_applied.height = checked({SizeB, SizeC, SizeD, SizeE, SizeF});
}

// An option change refused (the point size is not a number) is undone, so
// that the controls keep saying what the window shows and Make will make.
void TForm1::undoRefusedOption()
{
    const QList<QWidget*> options = {StandardButton, HumanButton, ITF14, BearerBox, SizeB, SizeC, SizeD, SizeE, SizeF};
    for (QWidget* option : options)
        option->blockSignals(true);
    m_applied.kind->setChecked(true);
    BearerBox->setChecked(m_applied.bearer);
    m_applied.height->setChecked(true);
    for (QWidget* option : options)
        option->blockSignals(false);
}

void TForm1::HumanButtonClick()
{
    if (!RestyleShownBarcode()) {
        undoRefusedOption();
        return;
    }
    if (Itf14Selected)
        ClearShownBarcode();
    CheckBox1->show();
    BearerBox->setText(bearerCaption());
    BearerBox->setChecked(false);
    BearerBox->setToolTip(bearerHint());
    focusInput();
    Itf14Selected = false;
    rememberAppliedOptions();
}

void TForm1::ITF14Click()
{
    if (!RestyleShownBarcode()) {
        undoRefusedOption();
        return;
    }
    if (!Itf14Selected)
        ClearShownBarcode();
    CheckBox1->hide();
    BearerBox->setText(closedBoxCaption());
    BearerBox->setChecked(true);
    BearerBox->setToolTip(closedBoxHint());
    focusInput();
    Itf14Selected = true;
    rememberAppliedOptions();
}

void TForm1::BearerBoxClick()
{
    if (!RestyleShownBarcode()) {
        undoRefusedOption();
        return;
    }
    if (ITF14->isChecked()) {
        ClearShownBarcode();
        BearerBox->setToolTip(closedBoxHint());
    } else {
        BearerBox->setToolTip(bearerHint());
    }
    focusInput();
    rememberAppliedOptions();
}

void TForm1::StandardButtonClick()
{
    if (!RestyleShownBarcode()) {
        undoRefusedOption();
        return;
    }
    focusInput();
    rememberAppliedOptions();
}

// Tab out of the point size applies it like any other leaving, but the
// focus goes on where the keyboard sent it: sent back to the input field,
// Tab could never reach the controls after the box.
void TForm1::applyLeavingPointSize()
{
    if (RestyleShownBarcode())
        rememberAppliedOptions();
    else
        undoRefusedOption();
}

void TForm1::PointSizeExit(const QString& text)
{
    if (text.size() < 2) {
        PointSize->setFocus();
        return;
    }
    const std::optional<int> size = convertPointSize(text);
    if (!size)
        return;
    if (*size < 18) {
        PointSize->setFocus();
        return;
    }
    if (RestyleShownBarcode())
        focusInput();
}

void TForm1::CheckBox1Click() { focusInput(); }

void TForm1::PrintBarCodeClick()
{
    focusInput();
    if (!BarcodeMade) {
        showPreviewMessage(tr("Please click \"Make\" before printing a sample"));
        return;
    }
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_desktop.choosePrinter(this, *m_printer))
        return;
    const SampleContent content = SampleContentFor(BarTextInput->text(), BarTextOut->text(), readOptionsButSize());
    // A page printed to a file replaces an old one only when written whole;
    // the error names the file and the reason.
    QString error;
    if (!PrintSamplePage(*m_printer, content, &error))
        m_desktop.showError(error);
}

void TForm1::BuildGraphicClick()
{
    if (!BarcodeMade) {
        showPreviewMessage(tr("Please click \"Make\" before exporting a bar code"));
        focusInput();
        return;
    }
    dialogs().exportImage.exec();
}

std::optional<ExportRequest> TForm1::exportRequest()
{
    const std::optional<BarcodeOptions> options = readOptions();
    if (!options)
        return std::nullopt;
    // The saved image must read the digits made, unless the string was edited by hand since.
    const QString digits = BarTextOut->isModified() ? QString() : m_shownDigits;
    return ExportRequest {
        BarTextOut->text(), QString::fromStdString(SelectFontFamily(*options)), options->pointSize, digits};
}

void TForm1::PrintLabelsClick()
{
    if (!BarcodeMade) {
        showPreviewMessage(tr("Please click \"Make\" before printing labels"));
        focusInput();
        return;
    }
    dialogs().labels.exec();
    activateWindow();
}

void TForm1::SpeedButton2Click()
{
    dialogs().about.exec();
    activateWindow();
    focusInput();
}

void TForm1::SpeedButton1Click()
{
    dialogs().tip.exec();
    activateWindow();  // the input field can take the focus only in the active window
    focusInput();
}

void TForm1::CopyClipBoardClick()
{
    focusInput();
    if (!BarcodeMade) {
        showPreviewMessage(tr("Please click \"Make\" before copying to clip board"));
        return;
    }
    // Ticking "Don't show this warning box again" holds for the rest of the run.
    if (ClipboardWarningDue && !dialogs().warningBox.silenced())
        dialogs().warningBox.exec();
    ClipboardWarningDue = false;
    // Before the copy, so the fonts are there by the time it is pasted.
    if (m_fontOffer)
        m_fontOffer->offerIfMissing(pos() + QPoint(100, 100));
    CopyPreviewToClipboard(BarCodeOut);
}

void TForm1::HelpButtonClickClick()
{
    // Without a viewer for the compiled help, its pages in the browser, and
    // without a browser the manual.
    OpenHelp(m_desktop,
        {QUrl::fromLocalFile(helpFile()), QUrl::fromLocalFile(HtmlHelpIndex()), QUrl::fromLocalFile(ManualPath())});
    focusInput();
}

void TForm1::StaticText3Click()
{
    focusInput();
    m_desktop.open(QUrl(QString::fromLatin1(kProductPageUrl)));
}
