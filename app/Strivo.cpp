#include "app/Strivo.h"

#include "app/DataFolder.h"
#include "app/IniFile.h"
#include "app/Startup.h"
#include "info/About.h"
#include "info/tips.h"
#include "info/update.h"
#include "encoding/FontSelection.h"
#include "output/BarcodeFonts.h"
#include "output/ClipboardCopy.h"
#include "output/SamplePage.h"
#include "output/graphic.h"
#include "output/labels.h"
#include "output/warning.h"
#include "platform/Desktop.h"
#include "platform/Placement.h"
#include "platform/Vendor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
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
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace {

// Longer inputs keep a steady cursor (see connectHandlers).
constexpr qsizetype kSteadyCursorLength = 20000;

const QString kBearerCaption = QStringLiteral("Bearer bars");
const QString kBearerHint = QStringLiteral("Use bearer bars above and below bar code?");
const QString kClosedBoxCaption = QStringLiteral("Closed box?");
const QString kClosedBoxHint = QStringLiteral("Fully enclosed bearer box when checked");

QFont pixelFont(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void applyCharFont(QTextCursor& cursor, const QFont& font)
{
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    cursor.mergeCharFormat(format);
}

QString helpFileIn(const QString& folder) { return folder + QStringLiteral("/strivo.chm"); }

template <typename T>
T* named(T* widget, const char* name, const QString& hint = {})
{
    widget->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        widget->setToolTip(hint);
    return widget;
}

}  // namespace

TForm1::TForm1(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Make a Strivo"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 10));
    buildControls();
    connectHandlers();
    rememberAppliedOptions();
    BarTextInput->setFocus();  // the user types the number first
}

TForm1::~TForm1() { QGuiApplication::styleHints()->setCursorFlashTime(m_cursorFlashTime); }

void TForm1::buildControls()
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(8, 8, 8, 8);
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QFont bold = pixelFont(QStringLiteral("MS Sans Serif"), 10, true);

    Panel1 = named(new QFrame, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* panelLayout = new QVBoxLayout(Panel1);
    Label1 = named(new QLabel(QStringLiteral("Control the type, height, and width of your bar code")),
                   "Label1");
    Label1->setFont(bold);
    panelLayout->addWidget(Label1);
    auto* optionsRow = new QHBoxLayout;
    panelLayout->addLayout(optionsRow);

    GroupBox1 = named(new QGroupBox(QStringLiteral(" Type of bar code ")), "GroupBox1",
                      QStringLiteral("Which style of bar code font to use"));
    StandardButton = named(new QRadioButton(QStringLiteral("Standard")), "StandardButton",
                           QStringLiteral("Plain bar codes"));
    HumanButton = named(new QRadioButton(QStringLiteral("Human readable")), "HumanButton",
                        QStringLiteral("Bar code with numbers shown below"));
    ITF14 = named(new QRadioButton(QStringLiteral("ITF-14")), "ITF14",
                  QStringLiteral("GTIN encoded ITF-14 product code"));
    BearerBox = named(new QCheckBox(kBearerCaption), "BearerBox", kBearerHint);
    HumanButton->setChecked(true);
    auto* typeLayout = new QVBoxLayout(GroupBox1);
    for (QWidget* w : {static_cast<QWidget*>(StandardButton), static_cast<QWidget*>(HumanButton),
                       static_cast<QWidget*>(ITF14), static_cast<QWidget*>(BearerBox)})
        typeLayout->addWidget(w);
    optionsRow->addWidget(GroupBox1);

    GroupBox2 = named(new QGroupBox(QStringLiteral(" Height ")), "GroupBox2",
                      QStringLiteral("Select the size of the bar code font"));
    SizeB = named(new QRadioButton(QStringLiteral("B")), "SizeB",
                  QStringLiteral("Shortest bars to width ratio"));
    SizeC = named(new QRadioButton(QStringLiteral("C")), "SizeC",
                  QStringLiteral("Short bar to width ratio"));
    SizeD = named(new QRadioButton(QStringLiteral("D")), "SizeD", QStringLiteral("Standard size"));
    SizeE = named(new QRadioButton(QStringLiteral("E")), "SizeE",
                  QStringLiteral("Tall bar to width ratio"));
    SizeF = named(new QRadioButton(QStringLiteral("F")), "SizeF",
                  QStringLiteral("Tallest bars to width ratio"));
    SizeD->setChecked(true);
    auto* heightLayout = new QGridLayout(GroupBox2);
    heightLayout->addWidget(SizeB, 0, 0);
    heightLayout->addWidget(SizeC, 1, 0);
    heightLayout->addWidget(SizeD, 2, 0);
    heightLayout->addWidget(SizeE, 0, 1);
    heightLayout->addWidget(SizeF, 1, 1);
    optionsRow->addWidget(GroupBox2, 0, Qt::AlignTop);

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
    optionsRow->addLayout(widthColumn);
    optionsRow->addStretch();

    auto* smallButtons = new QHBoxLayout;
    SpeedButton1 = named(new QPushButton(QStringLiteral("&Tips")), "SpeedButton1",
                         QStringLiteral("Show the next Tip of the Day now"));
    SpeedButton2 = named(new QToolButton, "SpeedButton2", QStringLiteral("About this program"));
    SpeedButton2->setAutoRaise(true);
    // The bundled picture is decoded only where the desktop's theme has none.
    QIcon about = QIcon::fromTheme(QStringLiteral("help-about"));
    if (about.isNull() || about.availableSizes().isEmpty())
        about = QIcon(QStringLiteral(":/icons/about.png"));
    SpeedButton2->setIcon(about);
    HelpButtonClick = named(new QPushButton(QStringLiteral("&Help")), "HelpButtonClick",
                            QStringLiteral("Complete help manual"));
    smallButtons->addWidget(SpeedButton1);
    smallButtons->addWidget(SpeedButton2);
    smallButtons->addWidget(HelpButtonClick);
    optionsRow->addLayout(smallButtons);
    optionsRow->setAlignment(smallButtons, Qt::AlignTop);
    outer->addWidget(Panel1);

    QFont entryFont = pixelFont(QStringLiteral("MS Sans Serif"), 15);
    // Both fields hold digits and the Latin-1 characters of the font string,
    // which need no shaping; a line edit shapes all its text on every
    // repaint, and with a million digits shaping would make typing lag.
    entryFont.setStyleStrategy(QFont::PreferNoShaping);
    StaticText4 = named(new QLabel(QStringLiteral("Enter the number to encode in strivo:")),
                        "StaticText4");
    StaticText4->setFont(bold);
    BarTextInput = named(new QLineEdit, "BarTextInput",
                         QStringLiteral("Type in the number to convert to a bar code here, the "
                                        "number must have an even number of digits"));
    BarTextInput->setFont(entryFont);
    BarTextInput->setMaxLength(INT_MAX);  // no limit on the number of digits
    outer->addWidget(StaticText4);
    outer->addWidget(BarTextInput);

    auto* commands = new QHBoxLayout;
    MakeBarCodeClick = named(new QPushButton(QStringLiteral("&Make")), "MakeBarCodeClick",
                             QStringLiteral("Create a bar code from the data you entered above"));
    CopyClipBoard =
        named(new QPushButton(QStringLiteral("&Copy")), "CopyClipBoard",
              QStringLiteral("Copy this data string to the clip board to paste in other programs"));
    PrintLabels = named(new QPushButton(QStringLiteral("&Labels")), "PrintLabels",
                        QStringLiteral("Print a sheet of bar code labels"));
    PrintBarCode = named(
        new QPushButton(QStringLiteral("&Sample")), "PrintBarCode",
        QStringLiteral("Print a sample page of this bar code using several different point sizes"));
    BuildGraphic = named(new QPushButton(QStringLiteral("&Export")), "BuildGraphic",
                         QStringLiteral("Export your bar code in bmp, gif, or jpg formats"));
    for (QPushButton* b : {MakeBarCodeClick, CopyClipBoard, PrintLabels, PrintBarCode, BuildGraphic}) {
        b->setAutoDefault(false);
        commands->addWidget(b);
    }
    outer->addLayout(commands);

    StaticText5 = named(new QLabel(QStringLiteral("This is the string to use with strivo fonts:")),
                        "StaticText5");
    StaticText5->setFont(bold);
    BarTextOut = named(new QLineEdit, "BarTextOut",
                       QStringLiteral("Use this string with our bar code fonts to print a 2/5 "
                                      "interleaved bar code"));
    BarTextOut->setFont(entryFont);
    BarTextOut->setMaxLength(INT_MAX);
    outer->addWidget(StaticText5);
    outer->addWidget(BarTextOut);

    StaticText6 = named(new QLabel(QStringLiteral("Sample bar code:")), "StaticText6");
    StaticText6->setFont(bold);
    BarCodeOut = named(new QTextEdit, "BarCodeOut",
                       QStringLiteral("This is what your bar code will look like"));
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

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !m_started) {
        m_started = true;
        FormStart();
    }
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == BarTextInput && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            HelpButtonClickClick();
            return true;
        }
    } else if (watched == PointSize && event->type() == QEvent::FocusOut) {
        // Leaving the window or opening the list is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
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

// The start-up sequence, once, at the first activation of the window.
void TForm1::FormStart()
{
    // Recorded once: later changes of the current folder do not move the help file.
    m_helpFile = helpFileIn(m_desktop.currentFolder());
    if (Form2)
        Form2->CurVersion->setText(QStringLiteral("V") + QString::fromLatin1(kVersion));
    focusInput();
    m_hints = new HintPolicy(this);  // hints stay up 6 seconds
    qApp->installEventFilter(m_hints);
    {
        const QSignalBlocker quiet(PointSize);  // setting a text runs no handler
        PointSize->setEditText(QStringLiteral("24"));
    }

    // Worked out once: a Documents folder that moves during the run does not
    // send the settings somewhere else.
    DataFolder = DataFolderPath(m_desktop);
    SettingsFile = SettingsFilePath(m_desktop);
    DataFolderPresent = !DataFolder.isEmpty() && QFileInfo(DataFolder).isDir();
    if (!DataFolderPresent) {
        const QString named = DataFolder.isEmpty() ? m_desktop.documentsFolder() + QStringLiteral("/Strivo/") : DataFolder;
        warnAtMainWindow(QStringLiteral("The folder %1 is missing, please re-install this product.").arg(named));
    } else {
        IniFile file(SettingsFile);
        QString error = file.readError();
        if (error.isEmpty()) {
            error = file.sectionExists(QStringLiteral("Settings")) ? readSettings(file)
                                                                   : writeFirstRunSettings(file);
        }
        if (!error.isEmpty()) {
            // The window does not hold the user's settings: writing it back
            // later would put the defaults over them.
            m_desktop.showError(error);
            return;
        }
        SettingsLoaded = true;
    }
    if (qint64(CurrentStamp) - InstallStamp <= 100)
        startWithTip();
    else
        startWithUpdateOffer();
}

QString TForm1::readSettings(IniFile& file)
{
    const QString settings = QStringLiteral("Settings");
    const int count = file.readInteger(settings, QStringLiteral("Count"), 10);
    if (count == 1 || count == 10)
        ClipboardWarningDue = true;
    const qint64 next = qint64(count) + 1;
    if (QString error = file.writeString(settings, QStringLiteral("Count"), QString::number(next)); !error.isEmpty())
        return error;
    if (next == 1) {
        if (QString error = file.writeInteger(settings, QStringLiteral("InstDt"), MonthStamp(m_desktop.today()));
            !error.isEmpty())
            return error;
    } else {
        CurrentStamp = MonthStamp(m_desktop.today());
        InstallStamp = file.readInteger(settings, QStringLiteral("InstDt"), 1001);
    }
    if (file.readBool(settings, QStringLiteral("HintsOff"), false))
        m_hints->setHintsOff(true);

    const int left = file.readInteger(settings, QStringLiteral("Left"), 0);
    restoreCorner(this, QPoint(left, file.readInteger(settings, QStringLiteral("Top"), 0)));
    m_placed = true;

    const QString type = file.readString(settings, QStringLiteral("Type"), QStringLiteral("S"));
    (type == u"S" ? StandardButton : type == u"H" ? HumanButton : ITF14)->setChecked(true);
    // After the type: the type's own handler sets the bearer box.
    BearerBox->setChecked(file.readBool(settings, QStringLiteral("Bearer"), false));
    const QString height = file.readString(settings, QStringLiteral("FontSize"), QStringLiteral("C"));
    (height == u"B"   ? SizeB
     : height == u"C" ? SizeC
     : height == u"D" ? SizeD
     : height == u"E" ? SizeE
                      : SizeF)
        ->setChecked(true);
    {
        const QSignalBlocker quiet(PointSize);
        PointSize->setEditText(file.readString(settings, QStringLiteral("PointSize"), QStringLiteral("24")));
    }
    BarTextInput->setText(file.readString(settings, QStringLiteral("Data"), QStringLiteral("71234567890")));
    CheckBox1->setChecked(file.readBool(settings, QStringLiteral("Checksum"), false));

    if (Convert2) {
        const QString resolution = file.readString(settings, QStringLiteral("Resolution"), QStringLiteral("600"));
        Convert2->setResolution(resolution == u"1200" ? 1200 : resolution == u"900" ? 900 : resolution == u"600" ? 600 : 300);
        const QString format = file.readString(settings, QStringLiteral("Format"), QStringLiteral("gif"));
        Convert2->setFilterIndex(format == u"bmp" ? 1 : format == u"gif" ? 2 : format == u"jpg" ? 3 : 4);
    }
    if (Form3) {
        const int size = file.readInteger(settings, QStringLiteral("LabelSize"), 4);
        Form3->setLabelSize(size >= 1 && size <= 8 ? size : 9);
        Form3->ExplainPaste->setChecked(file.readBool(settings, QStringLiteral("LabelExplain"), true));
    }
    return {};
}

QString TForm1::writeFirstRunSettings(IniFile& file)
{
    const QString settings = QStringLiteral("Settings");
    const std::pair<const char*, QString> values[] = {
        {"Count", QStringLiteral("1")},
        {"Left", QString::number(savedCorner(this).x())},
        {"Top", QString::number(savedCorner(this).y())},
        {"Type", QStringLiteral("S")},
        {"Bearer", QStringLiteral("0")},
        {"FontSize", QStringLiteral("C")},
        {"PointSize", QStringLiteral("24")},
        {"Checksum", QStringLiteral("0")},
        {"Data", QStringLiteral("1234567890")},
        {"Resolution", QStringLiteral("600")},
        {"Format", QStringLiteral("gif")},
        {"LabelSize", QStringLiteral("4")},
        {"LabelExplain", QStringLiteral("1")},
        {"InstDt", QString::number(MonthStamp(m_desktop.today()))},
    };
    for (const auto& [key, value] : values) {
        if (QString error = file.writeString(settings, QString::fromLatin1(key), value); !error.isEmpty())
            return error;
    }
    return {};
}

void TForm1::startWithTip()
{
    const IniFile file(SettingsFile);
    const QString section = QStringLiteral("TipoftheDay");
    if (!DataFolderPresent || !file.sectionExists(section)) {
        warnAtMainWindow(
            QStringLiteral("The Tip-of-the-Day file could not be found! Please re-install this product."));
        return;
    }
    TipCheckBox->setChecked(file.readBool(section, QStringLiteral("Enabled"), true));
    if (TipCheckBox->isChecked() && Tip) {
        Tip->exec();
        activateWindow();
        focusInput();
    }
}

void TForm1::startWithUpdateOffer()
{
    if (Form4) {
        Form4->StopUpdateRequested = false;
        Form4->exec();
        activateWindow();
        if (Form4->StopUpdateRequested && SettingsLoaded) {
            IniFile file(SettingsFile);
            if (QString error = file.writeInteger(QStringLiteral("Settings"), QStringLiteral("InstDt"),
                                                  MonthStamp(m_desktop.today()));
                !error.isEmpty()) {
                m_desktop.showError(error);
                return;
            }
            Form4->StopUpdateRequested = false;
        }
    }
    const IniFile file(SettingsFile);
    TipCheckBox->setChecked(file.readBool(QStringLiteral("TipoftheDay"), QStringLiteral("Enabled"), true));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A failed save is reported; the program still closes rather than trap
    // the user in a window that cannot be left.
    if (const QString error = FormClose(); !error.isEmpty())
        m_desktop.showError(error);
    QMainWindow::closeEvent(event);
}

QString TForm1::FormClose()
{
    if (!DataFolderPresent || !SettingsLoaded)
        return {};
    IniFile file(SettingsFile);
    const QString settings = QStringLiteral("Settings");
    const auto yesNo = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    int labelSize = 9;
    if (Form3)
        labelSize = Form3->labelSize();
    const int filter = Convert2 ? Convert2->filterIndex() : 2;
    const std::tuple<QString, const char*, QString> values[] = {
        {QStringLiteral("TipoftheDay"), "Enabled", yesNo(TipCheckBox->isChecked())},
        {settings, "Left", QString::number(savedCorner(this).x())},
        {settings, "Top", QString::number(savedCorner(this).y())},
        {settings, "Type", StandardButton->isChecked() ? QStringLiteral("S") : HumanButton->isChecked() ? QStringLiteral("H") : QStringLiteral("I")},
        {settings, "Bearer", yesNo(BearerBox->isChecked())},
        {settings, "FontSize", QString(QChar(u'B' + int(readOptionsButSize().height)))},
        {settings, "PointSize", PointSize->currentText()},
        {settings, "Checksum", yesNo(CheckBox1->isChecked())},
        {settings, "Data", BarTextInput->text()},
        {settings, "Resolution", QString::number(Convert2 ? Convert2->resolution() : 600)},
        {settings, "Format", filter == 1 ? QStringLiteral("bmp") : filter == 2 ? QStringLiteral("gif") : filter == 3 ? QStringLiteral("jpg") : QStringLiteral("png")},
        {settings, "LabelSize", QString::number(labelSize)},
        {settings, "LabelExplain", yesNo(Form3 ? Form3->ExplainPaste->isChecked() : true)},
    };
    for (const auto& [section, key, value] : values) {
        if (QString error = file.writeString(section, QString::fromLatin1(key), value); !error.isEmpty())
            return error;
    }
    return {};
}

std::optional<int> TForm1::convertPointSize(const QString& text)
{
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    if (!ok) {
        m_desktop.showError(QStringLiteral("'%1' is not a valid integer value").arg(text));
        return std::nullopt;
    }
    return size;
}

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
    options.kind = ITF14->isChecked()            ? BarcodeKind::Itf14
                   : StandardButton->isChecked() ? BarcodeKind::Standard
                                                 : BarcodeKind::HumanReadable;
    options.bearer = BearerBox->isChecked();
    options.height = SizeB->isChecked()   ? HeightLetter::B
                     : SizeC->isChecked() ? HeightLetter::C
                     : SizeD->isChecked() ? HeightLetter::D
                     : SizeE->isChecked() ? HeightLetter::E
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
        std::u16string_view(reinterpret_cast<const char16_t*>(input.utf16()), size_t(input.size())),
        *options);
    if (!result.ok()) {
        showPreviewMessage(QString::fromUtf8(result.error.data(), qsizetype(result.error.size())));
        return;
    }
    const QString fontString = QString::fromStdU16String(result.barcode.fontString);
    BarTextOut->setText(fontString);
    const QFont font = barcodeFont(QString::fromStdString(SelectFontFamily(*options)),
                                   options->pointSize);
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
    BarcodeMade = true;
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
    QTextCursor found =
        BarCodeOut->document()->find(shown, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return true;  // the user edited one of the boxes: nothing to re-style
    applyCharFont(found, barcodeFont(QString::fromStdString(SelectFontFamily(*options)),
                                     options->pointSize));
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
    BearerBox->setText(kBearerCaption);
    BearerBox->setChecked(false);
    BearerBox->setToolTip(kBearerHint);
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
    BearerBox->setText(kClosedBoxCaption);
    BearerBox->setChecked(true);
    BearerBox->setToolTip(kClosedBoxHint);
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
        BearerBox->setToolTip(kClosedBoxHint);
    } else {
        BearerBox->setToolTip(kBearerHint);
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
        showPreviewMessage(QStringLiteral("Please click \"Make\" before printing a sample"));
        return;
    }
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_desktop.choosePrinter(this, *m_printer))
        return;
    SampleContent content;
    content.input = BarTextInput->text();
    content.encoded = BarTextOut->text();
    content.family = QString::fromStdString(SelectFontFamily(readOptionsButSize()));
    content.humanReadable = HumanButton->isChecked();
    content.itf14 = ITF14->isChecked();
    content.bearer = BearerBox->isChecked();
    content.checksum = CheckBox1->isChecked();
    content.tallest = SizeF->isChecked();
    // A page printed to a file replaces an old one only when written whole;
    // the error names the file and the reason.
    QString error;
    if (!PrintSamplePage(*m_printer, content, &error))
        m_desktop.showError(error);
}

void TForm1::BuildGraphicClick()
{
    if (!BarcodeMade) {
        showPreviewMessage(QStringLiteral("Please click \"Make\" before exporting a bar code"));
        focusInput();
        return;
    }
    if (Convert2)
        Convert2->exec();
}

std::optional<ExportRequest> TForm1::exportRequest()
{
    const std::optional<BarcodeOptions> options = readOptions();
    if (!options)
        return std::nullopt;
    return ExportRequest{BarTextOut->text(), QString::fromStdString(SelectFontFamily(*options)),
                         options->pointSize};
}

void TForm1::PrintLabelsClick()
{
    if (!BarcodeMade) {
        showPreviewMessage(QStringLiteral("Please click \"Make\" before printing labels"));
        focusInput();
        return;
    }
    if (Form3) {
        Form3->exec();
        activateWindow();
    }
}

void TForm1::SpeedButton2Click()
{
    if (Form2)
        Form2->exec();
    activateWindow();
    focusInput();
}

void TForm1::SpeedButton1Click()
{
    if (Tip)
        Tip->exec();
    activateWindow();  // the input field can take the focus only in the active window
    focusInput();
}

void TForm1::TipCheckBoxClick()
{
    if (DataFolderPresent && SettingsLoaded) {
        IniFile file(SettingsFile);
        const QString error =
            file.writeBool(QStringLiteral("TipoftheDay"), QStringLiteral("Enabled"), TipCheckBox->isChecked());
        if (!error.isEmpty())
            m_desktop.showError(error);
    }
    focusInput();
}

void TForm1::CopyClipBoardClick()
{
    focusInput();
    if (!BarcodeMade) {
        showPreviewMessage(QStringLiteral("Please click \"Make\" before copying to clip board"));
        return;
    }
    // Ticking "Don't show this warning box again" holds for the rest of the run.
    if (ClipboardWarningDue && WarningBox && !WarningBox->NoWarningBox->isChecked())
        WarningBox->exec();
    ClipboardWarningDue = false;
    CopyPreviewToClipboard(BarCodeOut);
}

void TForm1::HelpButtonClickClick()
{
    const QString helpFile =
        m_helpFile.isEmpty() ? helpFileIn(m_desktop.currentFolder()) : m_helpFile;
    m_desktop.openUrl(QUrl::fromLocalFile(helpFile));
    focusInput();
}

void TForm1::StaticText3Click()
{
    focusInput();
    m_desktop.openUrl(QUrl(QString::fromLatin1(kProductPageUrl)));
}
