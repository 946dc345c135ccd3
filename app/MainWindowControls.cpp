// The main window's controls, in the places and with the hints the users know.
#include "app/Strivo.h"

#include "app/MainWindowText.h"

#include "encoding/FontSelection.h"
#include "platform/ThemeIcon.h"
#include "platform/Vendor.h"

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
    Label1 = named(new QLabel(QStringLiteral("Control the type, height, and width of your bar code")), "Label1");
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
    GroupBox1 = named(new QGroupBox(QStringLiteral(" Type of bar code ")), "GroupBox1",
        QStringLiteral("Which style of bar code font to use"));
    StandardButton =
        named(new QRadioButton(QStringLiteral("Standard")), "StandardButton", QStringLiteral("Plain bar codes"));
    HumanButton = named(new QRadioButton(QStringLiteral("Human readable")), "HumanButton",
        QStringLiteral("Bar code with numbers shown below"));
    ITF14 =
        named(new QRadioButton(QStringLiteral("ITF-14")), "ITF14", QStringLiteral("GTIN encoded ITF-14 product code"));
    BearerBox = named(new QCheckBox(kBearerCaption), "BearerBox", kBearerHint);
    HumanButton->setChecked(true);
    auto* typeLayout = new QVBoxLayout(GroupBox1);
    for (QWidget* w : {static_cast<QWidget*>(StandardButton), static_cast<QWidget*>(HumanButton),
             static_cast<QWidget*>(ITF14), static_cast<QWidget*>(BearerBox)})
        typeLayout->addWidget(w);

    return GroupBox1;
}

QWidget* TForm1::buildHeightGroup()
{
    GroupBox2 = named(
        new QGroupBox(QStringLiteral(" Height ")), "GroupBox2", QStringLiteral("Select the size of the bar code font"));
    SizeB = named(new QRadioButton(QStringLiteral("B")), "SizeB", QStringLiteral("Shortest bars to width ratio"));
    SizeC = named(new QRadioButton(QStringLiteral("C")), "SizeC", QStringLiteral("Short bar to width ratio"));
    SizeD = named(new QRadioButton(QStringLiteral("D")), "SizeD", QStringLiteral("Standard size"));
    SizeE = named(new QRadioButton(QStringLiteral("E")), "SizeE", QStringLiteral("Tall bar to width ratio"));
    SizeF = named(new QRadioButton(QStringLiteral("F")), "SizeF", QStringLiteral("Tallest bars to width ratio"));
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
    GroupBox3 = named(new QGroupBox(QStringLiteral(" Width ")), "GroupBox3",
        QStringLiteral("Point size of the font copied to the clip board"));
    PointSize = named(new QComboBox, "PointSize");
    PointSize->setEditable(true);
    PointSize->setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would turn a typed "3" into "30" and move the focus on
    // before the user could type "36".
    PointSize->setCompleter(nullptr);
    for (std::string_view size : kPointSizes)
        PointSize->addItem(QString::fromLatin1(size.data(), qsizetype(size.size())));
    PointSize->setCurrentIndex(0);
    auto* widthLayout = new QVBoxLayout(GroupBox3);
    widthLayout->addWidget(PointSize);
    widthColumn->addWidget(GroupBox3);
    TipCheckBox = named(new QCheckBox(QStringLiteral("Tip of the day?")), "TipCheckBox",
        QStringLiteral("Display tip of the day on start up?"));
    TipCheckBox->setChecked(true);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Optional checksum?")), "CheckBox1",
        QStringLiteral("Add in the optional checksum value as the last character"));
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
    SpeedButton1 = named(
        new QPushButton(QStringLiteral("&Tips")), "SpeedButton1", QStringLiteral("Show the next Tip of the Day now"));
    SpeedButton2 = named(new QToolButton, "SpeedButton2", QStringLiteral("About this program"));
    SpeedButton2->setAutoRaise(true);
    // The bundled picture is decoded only where the desktop's theme has none.
    SpeedButton2->setIcon(ThemeIcon(QStringLiteral("help-about"), QStringLiteral(":/icons/about.png")));
    HelpButtonClick =
        named(new QPushButton(QStringLiteral("&Help")), "HelpButtonClick", QStringLiteral("Complete help manual"));
    smallButtons->addWidget(SpeedButton1);
    smallButtons->addWidget(SpeedButton2);
    smallButtons->addWidget(HelpButtonClick);

    return smallButtons;
}

void TForm1::buildInputAndCommands(QVBoxLayout* outer)
{
    StaticText4 = named(new QLabel(QStringLiteral("Enter the number to encode in strivo:")), "StaticText4");
    StaticText4->setFont(boldFont());
    BarTextInput = named(new QLineEdit, "BarTextInput",
        QStringLiteral("Type in the number to convert to a bar code here, the "
                       "number must have an even number of digits"));
    BarTextInput->setFont(entryFont());
    BarTextInput->setMaxLength(INT_MAX);  // no limit on the number of digits
    outer->addWidget(StaticText4);
    outer->addWidget(BarTextInput);

    auto* commands = new QHBoxLayout;
    MakeBarCodeClick = named(new QPushButton(QStringLiteral("&Make")), "MakeBarCodeClick",
        QStringLiteral("Create a bar code from the data you entered above"));
    CopyClipBoard = named(new QPushButton(QStringLiteral("&Copy")), "CopyClipBoard",
        QStringLiteral("Copy this data string to the clip board to paste in other programs"));
    PrintLabels = named(
        new QPushButton(QStringLiteral("&Labels")), "PrintLabels", QStringLiteral("Print a sheet of bar code labels"));
    PrintBarCode = named(new QPushButton(QStringLiteral("&Sample")), "PrintBarCode",
        QStringLiteral("Print a sample page of this bar code using several different point sizes"));
    BuildGraphic = named(new QPushButton(QStringLiteral("&Export")), "BuildGraphic",
        QStringLiteral("Export your bar code in bmp, gif, or jpg formats"));
    for (QPushButton* b : {MakeBarCodeClick, CopyClipBoard, PrintLabels, PrintBarCode, BuildGraphic}) {
        b->setAutoDefault(false);
        commands->addWidget(b);
    }
    outer->addLayout(commands);
}

void TForm1::buildOutput(QVBoxLayout* outer)
{
    StaticText5 = named(new QLabel(QStringLiteral("This is the string to use with strivo fonts:")), "StaticText5");
    StaticText5->setFont(boldFont());
    BarTextOut = named(new QLineEdit, "BarTextOut",
        QStringLiteral("Use this string with our bar code fonts to print a 2/5 "
                       "interleaved bar code"));
    BarTextOut->setFont(entryFont());
    BarTextOut->setMaxLength(INT_MAX);
    outer->addWidget(StaticText5);
    outer->addWidget(BarTextOut);

    StaticText6 = named(new QLabel(QStringLiteral("Sample bar code:")), "StaticText6");
    StaticText6->setFont(boldFont());
    BarCodeOut = named(new QTextEdit, "BarCodeOut", QStringLiteral("This is what your bar code will look like"));
    BarCodeOut->setAcceptRichText(true);
    // Every re-style would otherwise add to an undo history that only grows.
    BarCodeOut->setUndoRedoEnabled(false);
    BarCodeOut->setFixedHeight(53);
    // A barcode broken over two lines scans as two wrong ones.
    BarCodeOut->setLineWrapMode(QTextEdit::NoWrap);
    // Black bars on white, as on paper, whatever the desktop's colours: a
    // light-on-dark preview shows a barcode no scanner would read.
    QPalette paper = BarCodeOut->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    BarCodeOut->setPalette(paper);
    outer->addWidget(StaticText6);
    outer->addWidget(BarCodeOut);

    StaticText3 = named(new QLabel(QString::fromLatin1(kProductPageCaption)), "StaticText3",
        QStringLiteral("Click here to visit the web site"));
    QFont linkFont = font();
    linkFont.setUnderline(true);
    StaticText3->setFont(linkFont);
    StaticText3->setForegroundRole(QPalette::Link);
    StaticText3->setCursor(Qt::PointingHandCursor);
    outer->addWidget(StaticText3);
}
