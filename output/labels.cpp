/*
 * Builds the label-printing dialog and carries out its choice. Nine radio buttons list the stocks
 * from kLabelSheets, with a custom row past the table's end, beside columns giving each stock's
 * labels per sheet and stock number. Print Labels offers any missing fonts, copies the preview to
 * the clipboard and gives the focus back to the input field. It then either writes and opens a
 * sheet with the barcode in every label, or opens the stock's template, or custom.rtf, from the
 * data folder as a new document. stock() maps a 1-based choice to its button, and labelSize and
 * setLabelSize go through it.
 */
#include "output/labels.h"

#include "drawing/LabelSheet.h"
#include "encoding/FontSelection.h"
#include "formats/LabelTemplates.h"
#include "messages/WriteError.h"
#include "output/ClipboardCopy.h"
#include "output/FontInstall.h"
#include "platform/Desktop.h"
#include "platform/Placement.h"
#include "platform/ThemeIcon.h"
#include "settings/DataFolder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One row of the stock table as shown: the radio button's caption and the texts for the other two
// columns.
struct Stock {
    QString caption;
    QString perSheet;
    QString number;
};

// The label size in inches with the locale's decimal sign: "1.75 x 0.50";
// a translation may add the unit its readers expect, "1,75 x 0,50 in".
QString sizeCaption(const LabelSheet& sheet)
{
    // A default QLocale follows the program's default locale, so the decimal sign changes with it;
    // twips / 1440.0 gives inches, so 2520 twips is 1.75.
    const QLocale locale;
    const auto inches = [&](int twips) { return locale.toString(twips / 1440.0, 'f', InchDecimals(twips)); };
    return QCoreApplication::translate("TForm3", "%1 x %2", "label width x height in inches")
        .arg(inches(sheet.labelWidth), inches(sheet.labelHeight));
}

// L1..L9: size in inches, labels per sheet, stock number.
Stock stockRow(int index)
{
    // Any index past the table gives the custom row, which has only fixed texts to show.
    if (index >= int(kLabelSheets.size()))
        return {QCoreApplication::translate("TForm3", "Custom"), QCoreApplication::translate("TForm3", "User defined"),
            QStringLiteral("---")};
    // The product field is turned into text with its explicit length, so it needs no terminating
    // null.
    const LabelSheet& sheet = kLabelSheets[std::size_t(index)];
    return {sizeCaption(sheet), QString::number(sheet.labelsPerSheet()),
        QString::fromLatin1(sheet.product.data(), qsizetype(sheet.product.size()))};
}

// Looked up in the data folder the same way as the stocks' own templates.
const QString kCustomTemplate = QStringLiteral("custom.rtf");

// The filled copy of a stock's template, named apart from every template.
QString filledSheetFile(const LabelSheet& sheet)
{
    // A product "ABC" gives "labels-ABC.rtf".
    return QStringLiteral("labels-%1.rtf").arg(QLatin1String(sheet.product.data(), qsizetype(sheet.product.size())));
}

// Compares the family with every ITF-14 family that SelectFontFamily names for height letters B to
// F, with and without bearer bars, ten in all; any other family, an empty one included, gives
// false.
bool isItf14Family(const QString& family)
{
    for (HeightLetter height : {HeightLetter::B, HeightLetter::C, HeightLetter::D, HeightLetter::E, HeightLetter::F}) {
        for (bool bearer : {false, true}) {
            if (family == QString::fromStdString(SelectFontFamily(BarcodeKind::Itf14, height, bearer)))
                return true;
        }
    }
    return false;
}

}  // namespace

// Parented to the main window; the parts are built top to bottom, and the buttons must exist
// before they are connected.
TForm3::TForm3(Desktop& desktop, QWidget* mainWindow, QTextEdit* preview, QWidget* input)
    : QDialog(mainWindow)
    , m_desktop(desktop)
    , m_mainWindow(mainWindow)
    , m_preview(preview)
    , m_input(input)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Label Printing"));
    auto* layout = new QVBoxLayout(this);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Label1 = new QLabel(tr("What size label do you want to print?"));
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    layout->addWidget(Label1);

    layout->addLayout(buildStockColumns());
    buildOptions(layout);
    layout->addLayout(buildButtons());

    connect(ExitLabels, &QPushButton::clicked, this, &TForm3::ExitLabelsClick);
    connect(PrintLabels, &QPushButton::clicked, this, &TForm3::PrintLabelsClick);
}

// The stocks' captions, with their label counts and numbers on their rows.
QLayout* TForm3::buildStockColumns()
{
    auto* columns = new QHBoxLayout;
    Label = new QGroupBox(tr("Label Size "));
    Label->setObjectName(QStringLiteral("Label"));
    GroupBox1 = new QGroupBox(tr("Labels / Sheet "));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox2 = new QGroupBox(tr("Label Number "));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* sizes = new QVBoxLayout(Label);
    auto* counts = new QVBoxLayout(GroupBox1);
    auto* numbers = new QVBoxLayout(GroupBox2);
    // Pointers to the member pointers, so the loop can set L1 to L9 in turn.
    QRadioButton** buttons[] = {&L1, &L2, &L3, &L4, &L5, &L6, &L7, &L8, &L9};
    // Adding a choice without a matching radio button fails to compile rather than leaving a
    // button null.
    static_assert(std::size(buttons) == kCustomLabelChoice, "a radio button for every stock and the custom one");
    for (int i = 0; i < kCustomLabelChoice; ++i) {
        const Stock row = stockRow(i);
        auto* button = new QRadioButton(row.caption);
        button->setObjectName(QStringLiteral("L%1").arg(i + 1));
        *buttons[i] = button;
        sizes->addWidget(button);
        // Each count and number stands on its radio button's row.
        for (auto [column, text] : {std::pair {counts, row.perSheet}, std::pair {numbers, row.number}}) {
            auto* label = new QLabel(text);
            // Each count and number label is at least as tall as its radio button, so the three
            // group boxes keep their rows lined up.
            label->setMinimumHeight(button->sizeHint().height());
            column->addWidget(label);
        }
    }
    // The default choice until setLabelSize changes it.
    L4->setChecked(true);
    columns->addWidget(Label);
    columns->addWidget(GroupBox1);
    columns->addWidget(GroupBox2);
    return columns;
}

void TForm3::buildOptions(QVBoxLayout* layout)
{
    ExplainPaste = new QCheckBox(tr("Explain how to paste a bar code on to a label"));
    ExplainPaste->setObjectName(QStringLiteral("ExplainPaste"));
    ExplainPaste->setToolTip(tr("Pop up a window explaining how to paste your bar code into your word processor"));
    ExplainPaste->setChecked(true);
    layout->addWidget(ExplainPaste);

    LabelFill = new QCheckBox(tr("Fill every label with this bar code"));
    LabelFill->setObjectName(QStringLiteral("LabelFill"));
    LabelFill->setToolTip(tr("Open a copy of the template with the bar code already in every label"));
    layout->addWidget(LabelFill);
    // The custom template's labels are the user's own: there is no table to fill.
    connect(L9, &QRadioButton::toggled, LabelFill, &QCheckBox::setDisabled);
}

QLayout* TForm3::buildButtons()
{
    auto* row = new QHBoxLayout;
    ExitLabels = new QPushButton(ThemeIcon(QStringLiteral("go-previous")), tr("&Return"));
    ExitLabels->setObjectName(QStringLiteral("ExitLabels"));
    ExitLabels->setToolTip(tr("Don't open the label template- return back to the utility"));
    PrintLabels = new QPushButton(ThemeIcon(QStringLiteral("document-print")), tr("&Print Labels"));
    PrintLabels->setObjectName(QStringLiteral("PrintLabels"));
    PrintLabels->setToolTip(tr("Open the selected label template in your word processor"));
    // Neither button becomes the default through focus, so Enter does not press Return or Print
    // Labels just because it has the focus.
    for (QPushButton* button : {ExitLabels, PrintLabels})
        button->setAutoDefault(false);
    row->addWidget(ExitLabels);
    row->addStretch();
    row->addWidget(PrintLabels);
    return row;
}

QRadioButton* TForm3::stock(int number) const
{
    QRadioButton* const buttons[] = {L1, L2, L3, L4, L5, L6, L7, L8, L9};
    static_assert(std::size(buttons) == kCustomLabelChoice);
    // Any number outside 1 to 9 gives nullptr, which setLabelSize ignores; labelSize only asks for
    // 1 to 8.
    return number >= 1 && number <= kCustomLabelChoice ? buttons[number - 1] : nullptr;
}

bool TForm3::explainPaste() const { return ExplainPaste->isChecked(); }

void TForm3::setExplainPaste(bool explain) { ExplainPaste->setChecked(explain); }

bool TForm3::labelFill() const { return LabelFill->isChecked(); }

void TForm3::setLabelFill(bool fill) { LabelFill->setChecked(fill); }

int TForm3::labelSize() const
{
    // Only L1 to L8 are tested; when none of them is checked, whether L9 is or nothing is, the
    // result is the custom choice.
    for (int number = 1; number < kCustomLabelChoice; ++number) {
        if (stock(number)->isChecked())
            return number;
    }
    return kCustomLabelChoice;
}

void TForm3::setLabelSize(int number)
{
    // An out-of-range number leaves the current choice as it was.
    if (QRadioButton* button = stock(number))
        button->setChecked(true);
}

bool TForm3::event(QEvent* event)
{
    // Placed again on every show and every activation, so a dialog dragged away returns beside the
    // main window when it is activated again.
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && m_mainWindow)
        placeBeside(this, m_mainWindow, QPoint(90, 25));
    return QDialog::event(event);
}

void TForm3::ExitLabelsClick()
{
    if (m_input)
        m_input->setFocus();
    reject();
}

void TForm3::PrintLabelsClick()
{
    // The word processor reads the fonts when it opens the sheet: they must be there first.
    if (m_fontOffer)
        m_fontOffer->offerIfMissing((m_mainWindow ? m_mainWindow->pos() : QPoint()) + QPoint(100, 100));
    // Copied before any template opens, so the clipboard already holds the barcode when the word
    // processor starts.
    CopyPreviewToClipboard(m_preview);
    if (m_input)
        m_input->setFocus();

    const int size = labelSize();
    const bool custom = size == kCustomLabelChoice;
    // Choices below the custom one index kLabelSheets at size - 1, so choice 1 is entry 0. The
    // dialog closes even if writing the sheet fails.
    if (!custom && LabelFill->isChecked()) {
        openFilledSheet(kLabelSheets[std::size_t(size - 1)]);
        accept();
        return;
    }
    // The stock's template name from its table entry, or custom.rtf for choice 9.
    const QString file = custom
        ? kCustomTemplate
        : QString::fromLatin1(kLabelSheets[size - 1].file.data(), qsizetype(kLabelSheets[size - 1].file.size()));
    // Messages name the folder without its trailing slash.
    QString folder = DataFolderPath(m_desktop.documentsFolder());
    folder.chop(1);
    const QString path = DataFilePath(m_desktop.documentsFolder(), file);
    const QPoint messageCorner = (m_mainWindow ? m_mainWindow->pos() : QPoint()) + QPoint(100, 100);

    // An empty path or anything that is not a regular file gets the message for its case, custom
    // or stock, and the dialog still closes.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        const QString message = custom ? tr("You have not yet defined a custom template. Make your\n"
                                            "own label template, name the file custom.rtf, and place\n"
                                            "this file in the:\n%1 folder.")
                                             .arg(folder)
                                       : tr("The label template %1 is missing from the folder\n%2\n"
                                            "Please re-install this product.")
                                             .arg(file, folder);
        m_desktop.warning(message, messageCorner);
        accept();
        return;
    }
    // The paste explanation comes before the new document is opened.
    if (ExplainPaste->isChecked()) {
        m_desktop.warning(tr("To add your bar code to a label, place\n"
                             "the cursor in any label on the form,\n"
                             "then on the menu bar click on Edit, Paste\n"
                             "or just enter a Ctrl-V."),
            messageCorner);
    }
    // A new document made from the template: saving it never changes the
    // template that the next sheet starts from.
    m_desktop.newFromTemplate(path);
    accept();
}

void TForm3::openFilledSheet(const LabelSheet& sheet)
{
    // The barcode as the clipboard holds it: the preview's text in its font.
    QTextCursor first(m_preview->document());
    // A cursor reports the format of the character before it, so it is moved past the first
    // character to read the barcode's own font.
    first.movePosition(QTextCursor::NextCharacter);
    const QFont font = first.charFormat().font();
    const LabelFitter fitter(font.family());
    SheetLabel label {m_preview->toPlainText(), font.pointSize(), {}};
    // Smaller where the chosen size would run past the label: a barcode
    // broken over two lines or cut off by the next label does not scan.
    if (const int largest = fitter.largestSize(sheet, label.barcode, {}); largest > 0)
        label.pointSize = std::min(label.pointSize, largest);

    const QString path = DataFilePath(m_desktop.documentsFolder(), filledSheetFile(sheet));
    // This text reaches the user only when path is empty; otherwise finish()'s result replaces it.
    QString error = WriteError(path);
    if (!path.isEmpty()) {
        const std::unique_ptr<LabelSheetFile> file =
            LabelSheetFile::create(path, SheetFormat::Rtf, sheet, fitter, SheetOptions {});
        // The same label goes into every position on the sheet.
        for (int n = 0; n < sheet.labelsPerSheet(); ++n)
            file->add(label);
        error = file->finish();
    }
    // On an error nothing is opened, and the ITF-14 check is skipped.
    if (!error.isEmpty()) {
        m_desktop.showError(error);
        return;
    }
    // Fitted to small labels, an ITF-14 may come out too fine for carton
    // scanners; said before the word processor takes the screen.
    if (isItf14Family(font.family()) && NarrowBarMillimetres(label.pointSize) < kItf14MinimumNarrowBar) {
        m_desktop.warning(tr("The ITF-14 on these labels is set at %1 points: its narrow bar of\n"
                             "%2 mm is below GS1's minimum of %3 mm, and carton scanners\n"
                             "may not read it.")
                              .arg(label.pointSize)
                              .arg(NarrowBarMillimetres(label.pointSize), 0, 'f', 2)
                              .arg(kItf14MinimumNarrowBar),
            (m_mainWindow ? m_mainWindow->pos() : QPoint()) + QPoint(100, 100));
    }
    // The filled sheet is the program's own file rather than a template, so it is opened directly.
    m_desktop.open(QUrl::fromLocalFile(path));
}
