// The main window's controls, in the places and with the hints the users know.
#include "app/Strivo.h"

#include "app/MainWindowText.h"

#include "encoding/FontSelection.h"
#include "platform/KeyboardLink.h"
#include "platform/ThemeIcon.h"
#include "product/Vendor.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

using namespace mainwindow;

namespace {

QFont boldFont() { return pixelFont(QStringLiteral("MS Sans Serif"), 10, true); }

// The two fields' font.
QFont entryFont()
{
    QFont entryFont = pixelFont(QStringLiteral("MS Sans Serif"), 15);
    // Both fields hold digits and the Latin-1 characters of the font string,
    // which need no shaping; a line edit shapes all its text on every
    // repaint, and with a million digits shaping would make typing lag.
    entryFont.setStyleStrategy(QFont::PreferNoShaping);
    return entryFont;
}

template <typename T>
T* named(T* widget, const char* name, const QString& hint = {})
{
    widget->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        widget->setToolTip(hint);
    return widget;
}

}  // namespace

void TForm1::buildControls()
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(8, 8, 8, 8);
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(buildOptionsPanel());
    buildInputAndCommands(outer);
    buildOutput(outer);
}

QWidget* TForm1::buildOptionsPanel()
{
    Panel1 = named(new QFrame, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* panelLayout = new QVBoxLayout(Panel1);
    Label1 = named(new QLabel(tr("Control the type, height, and width of your bar code")), "Label1");
    Label1->setFont(boldFont());
    panelLayout->addWidget(Label1);
    auto* optionsRow = new QHBoxLayout;
    panelLayout->addLayout(optionsRow);
    optionsRow->addWidget(buildTypeGroup());
    optionsRow->addWidget(buildHeightGroup(), 0, Qt::AlignTop);
    optionsRow->addLayout(buildWidthColumn());
    optionsRow->addStretch();
    QLayout* smallButtons = buildSmallButtons();
    optionsRow->addLayout(smallButtons);
    optionsRow->setAlignment(smallButtons, Qt::AlignTop);
    return Panel1;
}

QWidget* TForm1::buildTypeGroup()
{
    GroupBox1 = named(new QGroupBox(tr(" Type of bar code ")), "GroupBox1", tr("Which style of bar code font to use"));
    StandardButton = named(new QRadioButton(tr("Standard")), "StandardButton", tr("Plain bar codes"));
    HumanButton = named(new QRadioButton(tr("Human readable")), "HumanButton", tr("Bar code with numbers shown below"));
    ITF14 = named(new QRadioButton(tr("ITF-14")), "ITF14", tr("GTIN encoded ITF-14 product code"));
    BearerBox = named(new QCheckBox(bearerCaption()), "BearerBox", bearerHint());
    HumanButton->setChecked(true);
    auto* typeLayout = new QVBoxLayout(GroupBox1);
    for (QWidget* w : {static_cast<QWidget*>(StandardButton), static_cast<QWidget*>(HumanButton),
             static_cast<QWidget*>(ITF14), static_cast<QWidget*>(BearerBox)})
        typeLayout->addWidget(w);

    return GroupBox1;
}

QWidget* TForm1::buildHeightGroup()
{
    GroupBox2 = named(new QGroupBox(tr(" Height ")), "GroupBox2", tr("Select the size of the bar code font"));
    SizeB = named(new QRadioButton(QStringLiteral("B")), "SizeB", tr("Shortest bars to width ratio"));
    SizeC = named(new QRadioButton(QStringLiteral("C")), "SizeC", tr("Short bar to width ratio"));
    SizeD = named(new QRadioButton(QStringLiteral("D")), "SizeD", tr("Standard size"));
    SizeE = named(new QRadioButton(QStringLiteral("E")), "SizeE", tr("Tall bar to width ratio"));
    SizeF = named(new QRadioButton(QStringLiteral("F")), "SizeF", tr("Tallest bars to width ratio"));
    SizeD->setChecked(true);
    auto* heightLayout = new QGridLayout(GroupBox2);
    heightLayout->addWidget(SizeB, 0, 0);
    heightLayout->addWidget(SizeC, 1, 0);
    heightLayout->addWidget(SizeD, 2, 0);
    heightLayout->addWidget(SizeE, 0, 1);
    heightLayout->addWidget(SizeF, 1, 1);

    return GroupBox2;
}

QLayout* TForm1::buildWidthColumn()
{
    auto* widthColumn = new QVBoxLayout;
    GroupBox3 = named(new QGroupBox(tr(" Width ")), "GroupBox3", tr("Point size of the font copied to the clip board"));
    // The caption says "Width"; the figure in the box is a point size, and
    // its hint says so.
    PointSize = named(
        new QComboBox, "PointSize", tr("The point size of the bar code font: a larger size makes a wider bar code"));
    PointSize->setEditable(true);
    PointSize->setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would turn a typed "3" into "30" and move the focus on
    // before the user could type "36".
    PointSize->setCompleter(nullptr);
    for (std::string_view size : kPointSizes)
        PointSize->addItem(QString::fromLatin1(size.data(), qsizetype(size.size())));
    PointSize->setCurrentIndex(0);
    // The box itself is labelled by its group; its edit field and its list
    // are told apart from the window's other fields by the same caption.
    PointSize->lineEdit()->setAccessibleName(GroupBox3->title().trimmed());
    PointSize->view()->setAccessibleName(GroupBox3->title().trimmed());
    auto* widthLayout = new QVBoxLayout(GroupBox3);
    widthLayout->addWidget(PointSize);
    widthColumn->addWidget(GroupBox3);
    TipCheckBox = named(new QCheckBox(tr("Tip of the day?")), "TipCheckBox", tr("Display tip of the day on start up?"));
    TipCheckBox->setChecked(true);
    CheckBox1 = named(new QCheckBox(tr("Optional checksum?")), "CheckBox1",
        tr("Add in the optional checksum value as the last character"));
    // Hidden for ITF-14, it keeps its room, so the window and its buttons do
    // not move when the kind changes.
    QSizePolicy keepsRoom = CheckBox1->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    CheckBox1->setSizePolicy(keepsRoom);
    widthColumn->addWidget(TipCheckBox);
    widthColumn->addWidget(CheckBox1);
    widthColumn->addStretch();

    return widthColumn;
}

QLayout* TForm1::buildSmallButtons()
{
    auto* smallButtons = new QHBoxLayout;
    SpeedButton1 = named(new QPushButton(tr("&Tips")), "SpeedButton1", tr("Show the next Tip of the Day now"));
    SpeedButton2 = named(new QToolButton, "SpeedButton2", tr("About this program"));
    SpeedButton2->setAutoRaise(true);
    // The bundled picture is decoded only where the desktop's theme has none.
    SpeedButton2->setIcon(ThemeIcon(QStringLiteral("help-about"), QStringLiteral(":/icons/about.png")));
    SpeedButton2->setAccessibleName(tr("About"));  // a picture alone says nothing to a screen reader
    HelpButtonClick = named(new QPushButton(tr("&Help")), "HelpButtonClick", tr("Complete help manual"));
    smallButtons->addWidget(SpeedButton1);
    smallButtons->addWidget(SpeedButton2);
    smallButtons->addWidget(HelpButtonClick);

    return smallButtons;
}

void TForm1::buildInputAndCommands(QVBoxLayout* outer)
{
    StaticText4 = named(new QLabel(tr("Enter the number to encode in strivo:")), "StaticText4");
    StaticText4->setFont(boldFont());
    BarTextInput = named(new QLineEdit, "BarTextInput",
        tr("Type in the number to convert to a bar code here, the "
           "number must have an even number of digits"));
    BarTextInput->setFont(entryFont());
    BarTextInput->setMaxLength(INT_MAX);  // no limit on the number of digits
    StaticText4->setBuddy(BarTextInput);  // names the field for screen readers
    outer->addWidget(StaticText4);
    outer->addWidget(BarTextInput);

    auto* commands = new QHBoxLayout;
    MakeBarCodeClick = named(
        new QPushButton(tr("&Make")), "MakeBarCodeClick", tr("Create a bar code from the data you entered above"));
    CopyClipBoard = named(new QPushButton(tr("&Copy")), "CopyClipBoard",
        tr("Copy this data string to the clip board to paste in other programs"));
    PrintLabels = named(new QPushButton(tr("&Labels")), "PrintLabels", tr("Print a sheet of bar code labels"));
    PrintBarCode = named(new QPushButton(tr("&Sample")), "PrintBarCode",
        tr("Print a sample page of this bar code using several different point sizes"));
    BuildGraphic =
        named(new QPushButton(tr("&Export")), "BuildGraphic", tr("Export your bar code in bmp, gif, or jpg formats"));
    for (QPushButton* b : {MakeBarCodeClick, CopyClipBoard, PrintLabels, PrintBarCode, BuildGraphic}) {
        b->setAutoDefault(false);
        commands->addWidget(b);
    }
    outer->addLayout(commands);
}

void TForm1::buildOutput(QVBoxLayout* outer)
{
    StaticText5 = named(new QLabel(tr("This is the string to use with strivo fonts:")), "StaticText5");
    StaticText5->setFont(boldFont());
    BarTextOut = named(new QLineEdit, "BarTextOut",
        tr("Use this string with our bar code fonts to print a 2/5 "
           "interleaved bar code"));
    BarTextOut->setFont(entryFont());
    BarTextOut->setMaxLength(INT_MAX);
    StaticText5->setBuddy(BarTextOut);
    outer->addWidget(StaticText5);
    outer->addWidget(BarTextOut);

    StaticText6 = named(new QLabel(tr("Sample bar code:")), "StaticText6");
    StaticText6->setFont(boldFont());
    BarCodeOut = named(new QTextEdit, "BarCodeOut", tr("This is what your bar code will look like"));
    BarCodeOut->setAcceptRichText(true);
    // Every re-style would otherwise add to an undo history that only grows.
    BarCodeOut->setUndoRedoEnabled(false);
    BarCodeOut->setFixedHeight(53);
    // A barcode broken over two lines scans as two wrong ones.
    BarCodeOut->setLineWrapMode(QTextEdit::NoWrap);
    // Tab leaves the preview rather than typing into it, so the keyboard
    // alone reaches every control after it.
    BarCodeOut->setTabChangesFocus(true);
    // Black bars on white, as on paper, whatever the desktop's colours: a
    // light-on-dark preview shows a barcode no scanner would read.
    QPalette paper = BarCodeOut->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    BarCodeOut->setPalette(paper);
    StaticText6->setBuddy(BarCodeOut);
    outer->addWidget(StaticText6);
    outer->addWidget(BarCodeOut);

    StaticText3 = named(
        new QLabel(QString::fromLatin1(kProductPageCaption)), "StaticText3", tr("Click here to visit the web site"));
    QFont linkFont = font();
    linkFont.setUnderline(true);
    StaticText3->setFont(linkFont);
    StaticText3->setForegroundRole(QPalette::Link);
    StaticText3->setCursor(Qt::PointingHandCursor);
    MakeKeyboardLink(StaticText3, [this] { StaticText3Click(); });
    outer->addWidget(StaticText3);
}
