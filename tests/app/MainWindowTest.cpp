/*
 * Drives the program's main window through its real widgets under QtTest, using a FakeDesktop that
 * records beeps, error and warning messages, and opened URLs. Each test gets a fresh FakeDesktop
 * and Program from init(). It finds controls by object name through child(), acts by clicking,
 * typing or setting widget state, and reads results from the output line edit, the preview's text
 * and first-character font, and the desktop's records. The helpers make(), expectShown() and
 * expectCleared() bundle the usual steps: type and press Make, then check that every place showing
 * the bar code agrees. Pixel checks grab the preview's viewport to prove that ink is actually
 * painted.
 */
#include "FakeDesktop.h"
#include "app/Program.h"
#include "app/Strivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

// QtTest runs each private slot with init() before it and cleanup() after it. A slot ending in
// _data supplies the rows for the slot of the same name without that suffix.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsDescribed();
    void makeShowsStringInFamilyAndSize_data();
    void makeShowsStringInFamilyAndSize();
    void makeErrorShownInPreviewWithBeep_data();
    void makeErrorShownInPreviewWithBeep();
    void inputFieldKeepsWhatWasTyped();
    void optionChangesRestyleInPlace();
    void itf14ClearsAndSetsClosedBox();
    void itf14RestylesOnHeightAndClearsOnClosedBox();
    void checksumToggleKeepsBarcode();
    void pointSizeTyping();
    void pointSizeThatIsNotANumberChangesNothing();
    void sameRadioAgainRunsNothing();
    void helpAndLinkGoThroughTheShell();
    void enterRunsNoCommand();
    void hundredThousandDigits();
    void restyleSkipsWhenStringWasEdited();
    void extremePointSizes();
    void refusedOptionChangeIsUndone_data();
    void refusedOptionChangeIsUndone();
    void windowKeepsItsSizeWhateverTheKind();
    void linkFollowsTheLeftButtonOnly();
    void previewIsBlackOnWhiteUnderADarkScheme();
    void emptyPreviewHasNoScrollBar();

private:
    // Any control that the form lacks aborts the whole run through qFatal, so a renamed widget
    // stops every test at once instead of dereferencing null.
    template <typename T>
    T* child(const char* name)
    {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QTextEdit* preview() { return child<QTextEdit>("BarCodeOut"); }
    // QTextCursor::charFormat gives the format of the character before the cursor, so position 1
    // reads the first shown character rather than the block's format at position 0.
    QFont previewFont()
    {
        QTextCursor cursor(preview()->document());
        cursor.setPosition(1);
        return cursor.charFormat().font();
    }
    // Setting the text and then clicking the button runs the same path as a user pressing Make.
    void make(const QString& input)
    {
        child<QLineEdit>("BarTextInput")->setText(input);
        child<QPushButton>("MakeBarCodeClick")->click();
    }
    // setEditText changes only the editable text and does not pick a list item; the window is
    // expected to react to that text alone.
    void setPointSize(const QString& text) { child<QComboBox>("PointSize")->setEditText(text); }
    // Checks that the made flag, the output field, the preview text and the preview font all
    // agree. A failing QCOMPARE returns only from this helper, so the calling test goes on running
    // but is already marked failed.
    void expectShown(const QString& text, const QString& family, int size)
    {
        QVERIFY(form->barcodeMade());
        QCOMPARE(child<QLineEdit>("BarTextOut")->text(), text);
        QCOMPARE(preview()->toPlainText(), text);
        QCOMPARE(previewFont().family(), family);
        QCOMPARE(previewFont().pointSize(), size);
    }
    // The cleared state: nothing is made, and both the output field and the preview are empty.
    void expectCleared()
    {
        QVERIFY(!form->barcodeMade());
        QVERIFY(child<QLineEdit>("BarTextOut")->text().isEmpty());
        QVERIFY(preview()->toPlainText().isEmpty());
    }
    QWidget* focused() { return QApplication::focusWidget(); }

    // Program is constructed from *desktop, so desktop must outlive it; cleanup() destroys them in
    // that order.
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
    // Non-owning pointer into program; it is valid only between init() and cleanup().
    TForm1* form = nullptr;
};

void TestMainWindow::init()
{
    desktop = std::make_unique<FakeDesktop>();
    program = std::make_unique<Program>(*desktop);
    form = &program->Form1;
    form->show();
    // Waiting for activation lets key clicks, mnemonics and focus checks reach this window.
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The start-up ran; its warnings (no data folder here) are not these tests' subject.
    desktop->warnings.clear();
    desktop->warningPositions.clear();
    setPointSize("18");  // the designed size; the start-up sets 24
}

void TestMainWindow::cleanup()
{
    // Program holds the desktop it was built from, so it goes first. form is then nulled because
    // it pointed into program.
    program.reset();
    form = nullptr;
    desktop.reset();
}

// Pins the start-up state of the controls, their captions, tool tips and the empty output.
void TestMainWindow::startsAsDescribed()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Make a Strivo"));
    QVERIFY(child<QRadioButton>("HumanButton")->isChecked());
    QVERIFY(!child<QRadioButton>("StandardButton")->isChecked());
    QVERIFY(!child<QRadioButton>("ITF14")->isChecked());
    QVERIFY(child<QRadioButton>("SizeD")->isChecked());
    QCOMPARE(child<QCheckBox>("BearerBox")->text(), QStringLiteral("Bearer bars"));
    QVERIFY(!child<QCheckBox>("BearerBox")->isChecked());
    QVERIFY(child<QCheckBox>("TipCheckBox")->isChecked());
    QVERIFY(child<QCheckBox>("CheckBox1")->isVisible());
    QVERIFY(!child<QCheckBox>("CheckBox1")->isChecked());

    QComboBox* sizes = child<QComboBox>("PointSize");
    QStringList items;
    for (int i = 0; i < sizes->count(); ++i)
        items << sizes->itemText(i);
    QCOMPARE(items, QStringList({"18", "20", "22", "24", "26", "28", "30", "36", "40", "48"}));
    QCOMPARE(sizes->currentIndex(), 0);
    QVERIFY(sizes->isEditable());

    const QList<std::pair<const char*, const char*>> captions = {{"MakeBarCodeClick", "&Make"},
        {"CopyClipBoard", "&Copy"}, {"PrintLabels", "&Labels"}, {"PrintBarCode", "&Sample"},
        {"BuildGraphic", "&Export"}, {"SpeedButton1", "&Tips"}, {"HelpButtonClick", "&Help"}};
    for (const auto& [name, caption] : captions) {
        QPushButton* button = child<QPushButton>(name);
        QCOMPARE(button->text(), QString::fromLatin1(caption));
        // No button may be default or auto-default; enterRunsNoCommand relies on this.
        QVERIFY2(!button->isDefault() && !button->autoDefault(), name);
    }
    QCOMPARE(child<QLineEdit>("BarTextInput")->toolTip(),
        QStringLiteral("Type in the number to convert to a bar code here, the number must "
                       "have an even number of digits"));
    QCOMPARE(child<QRadioButton>("SizeB")->toolTip(), QStringLiteral("Shortest bars to width ratio"));
    // "Width" is the caption; the box's own hint says its figure is a point size.
    QCOMPARE(child<QGroupBox>("GroupBox3")->title(), QStringLiteral(" Width "));
    QCOMPARE(
        child<QGroupBox>("GroupBox3")->toolTip(), QStringLiteral("Point size of the font copied to the clip board"));
    QCOMPARE(
        sizes->toolTip(), QStringLiteral("The point size of the bar code font: a larger size makes a wider bar code"));
    QCOMPARE(preview()->height(), 53);
    QVERIFY(preview()->toPlainText().isEmpty());
    QVERIFY(child<QLineEdit>("BarTextOut")->text().isEmpty());
    QVERIFY(!form->barcodeMade());
}

// kind and height are object names of radio buttons, size is the text put into the point-size
// combo, and expected and family are the string and font the preview must show.
void TestMainWindow::makeShowsStringInFamilyAndSize_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("bearer");
    QTest::addColumn<bool>("checksum");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("family");

    QTest::addRow("human d 24") << "1234567890"
                                << "HumanButton"
                                << "SizeD" << false << false << "24" << u"{-CYo¡}"_qs << "Strivo 25i d HR";
    QTest::addRow("standard checksum") << "123456789"
                                       << "StandardButton"
                                       << "SizeB" << false << true << "18" << u"{-CYo¦}"_qs << "Strivo 25i b";
    QTest::addRow("bearer human f") << "12-34 56"
                                    << "HumanButton"
                                    << "SizeF" << true << false << "30"
                                    << "{-CY}"
                                    << "Strivo Bearer 25i f HR";
    QTest::addRow("itf14 closed box") << "1234567890128"
                                      << "ITF14"
                                      << "SizeE" << true << false << "48" << u"|~{-CYo¡-w}~|"_qs << "Strivo ITF14 e";
    // 72 is not among the combo's items, so this row shows that a typed size outside the list is
    // still applied.
    QTest::addRow("itf14 open, typed 72") << "12345678901286"
                                          << "ITF14"
                                          << "SizeC" << false << false << "72" << u"~{-CYo¡-w}~"_qs << "Strivo ITF14 c";
}

void TestMainWindow::makeShowsStringInFamilyAndSize()
{
    QFETCH(QString, input);
    QFETCH(QString, kind);
    QFETCH(QString, height);
    QFETCH(bool, bearer);
    QFETCH(bool, checksum);
    QFETCH(QString, size);
    QFETCH(QString, expected);
    QFETCH(QString, family);

    // Options are set before the first Make, so no earlier bar code exists to be restyled.
    child<QRadioButton>(kind.toLatin1())->setChecked(true);
    child<QCheckBox>("BearerBox")->setChecked(bearer);
    child<QCheckBox>("CheckBox1")->setChecked(checksum);
    child<QRadioButton>(height.toLatin1())->setChecked(true);
    setPointSize(size);
    make(input);
    expectShown(expected, family, size.toInt());
    // After a successful Make, focus returns to the input field, and no beep is made.
    QCOMPARE(focused(), child<QLineEdit>("BarTextInput"));
    QCOMPARE(desktop->beeps, 0);
}

void TestMainWindow::makeErrorShownInPreviewWithBeep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("error");
    QTest::addRow("no digits") << "HumanButton"
                               << "abc"
                               << "Error, no data to bar code";
    QTest::addRow("odd count") << "StandardButton"
                               << "123"
                               << "Error, you must have an even number of digits";
    QTest::addRow("itf14 short") << "ITF14"
                                 << "123456789012"
                                 << "Error, ITF-14 bar codes are 13 digits plus a checksum";
    QTest::addRow("itf14 wrong check") << "ITF14"
                                       << "12345678901287"
                                       << "Error, the checksum you entered is incorrect";
}

// A valid bar code is made first, so the check proves that an error replaces a shown bar code
// rather than just filling an empty window.
void TestMainWindow::makeErrorShownInPreviewWithBeep()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, error);
    child<QRadioButton>(kind.toLatin1())->setChecked(true);
    // ITF14 needs the 13-digit input to succeed; the other kinds accept four digits.
    make(kind == "ITF14" ? QStringLiteral("1234567890128") : QStringLiteral("1234"));
    QVERIFY(form->barcodeMade());

    make(input);
    QVERIFY(!form->barcodeMade());
    QCOMPARE(preview()->toPlainText(), error);
    // Error text is shown in Arial at 12 points, not in a bar code family.
    QCOMPARE(previewFont().family(), QStringLiteral("Arial"));
    QCOMPARE(previewFont().pointSize(), 12);
    QVERIFY(child<QLineEdit>("BarTextOut")->text().isEmpty());
    QCOMPARE(desktop->beeps, 1);
}

void TestMainWindow::inputFieldKeepsWhatWasTyped()
{
    QTest::keyClicks(child<QLineEdit>("BarTextInput"), "12-34 56");
    // Alt+M is the mnemonic of the "&Make" button. The click follows a short animation, so the
    // next line polls.
    QTest::keyClick(child<QLineEdit>("BarTextInput"), Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(form->barcodeMade());  // a mnemonic clicks the button after a short animation
    expectShown("{-CY}", "Strivo 25i d HR", 18);
    // The input keeps its dashes and space as typed, while the output is made from it.
    QCOMPARE(child<QLineEdit>("BarTextInput")->text(), QStringLiteral("12-34 56"));
}

// Each option click restyles the bar code already shown: the string stays the same and only the
// font family changes.
void TestMainWindow::optionChangesRestyleInPlace()
{
    setPointSize("24");
    make("1234567890");
    const QString shown = u"{-CYo¡}"_qs;
    expectShown(shown, "Strivo 25i d HR", 24);

    child<QRadioButton>("StandardButton")->click();
    expectShown(shown, "Strivo 25i d", 24);
    child<QCheckBox>("BearerBox")->click();
    expectShown(shown, "Strivo Bearer 25i d", 24);
    child<QRadioButton>("SizeF")->click();
    expectShown(shown, "Strivo Bearer 25i f", 24);
    // Switching back to human readable unchecks the bearer box, so the family loses "Bearer" and
    // gains "HR".
    child<QRadioButton>("HumanButton")->click();
    QVERIFY(!child<QCheckBox>("BearerBox")->isChecked());
    expectShown(shown, "Strivo 25i f HR", 24);
    QCOMPARE(focused(), child<QLineEdit>("BarTextInput"));
}

// Entering ITF14 clears the output, checks and relabels the bearer box, and hides the checksum
// box. Leaving ITF14 undoes all three.
void TestMainWindow::itf14ClearsAndSetsClosedBox()
{
    make("1234");
    child<QRadioButton>("ITF14")->click();
    expectCleared();
    QCheckBox* bearer = child<QCheckBox>("BearerBox");
    QVERIFY(bearer->isChecked());
    QCOMPARE(bearer->text(), QStringLiteral("Closed box?"));
    QCOMPARE(bearer->toolTip(), QStringLiteral("Fully enclosed bearer box when checked"));
    QVERIFY(child<QCheckBox>("CheckBox1")->isHidden());

    make("1234567890128");
    expectShown(u"|~{-CYo¡-w}~|"_qs, "Strivo ITF14 d", 18);
    child<QRadioButton>("StandardButton")->click();
    expectCleared();
    QVERIFY(!bearer->isChecked());
    QCOMPARE(bearer->text(), QStringLiteral("Bearer bars"));
    QCOMPARE(bearer->toolTip(), QStringLiteral("Use bearer bars above and below bar code?"));
    QVERIFY(child<QCheckBox>("CheckBox1")->isVisible());
}

// Under ITF14, height and point size restyle the shown bar code, while toggling the closed box or
// changing the kind clears it.
void TestMainWindow::itf14RestylesOnHeightAndClearsOnClosedBox()
{
    child<QRadioButton>("ITF14")->click();
    make("1234567890128");
    child<QRadioButton>("SizeB")->click();
    expectShown(u"|~{-CYo¡-w}~|"_qs, "Strivo ITF14 b", 18);
    setPointSize("40");
    expectShown(u"|~{-CYo¡-w}~|"_qs, "Strivo ITF14 b", 40);

    child<QCheckBox>("BearerBox")->click();
    expectCleared();
    QCOMPARE(child<QCheckBox>("BearerBox")->toolTip(), QStringLiteral("Fully enclosed bearer box when checked"));
    make("1234567890128");
    // With the box unchecked, the same digits give a shorter string than the one made with the box
    // checked.
    expectShown(u"~{-CYo¡-w}~"_qs, "Strivo ITF14 b", 40);
    child<QRadioButton>("HumanButton")->click();
    expectCleared();
}

// Toggling the checksum box either way leaves the shown string and font alone and returns focus to
// the input.
void TestMainWindow::checksumToggleKeepsBarcode()
{
    make("1234");
    child<QCheckBox>("CheckBox1")->click();
    expectShown("{-C}", "Strivo 25i d HR", 18);
    QCOMPARE(focused(), child<QLineEdit>("BarTextInput"));
    child<QCheckBox>("CheckBox1")->click();
    expectShown("{-C}", "Strivo 25i d HR", 18);
}

// Traces typing into the size box. After "3" the size stays 18 and focus stays in the combo. After
// "6" the text reads 36, which is applied, and focus moves to the input.
void TestMainWindow::pointSizeTyping()
{
    make("1234");
    QComboBox* sizes = child<QComboBox>("PointSize");
    sizes->setFocus();
    sizes->lineEdit()->selectAll();
    QTest::keyClicks(sizes, "3");
    QCOMPARE(focused(), static_cast<QWidget*>(sizes));
    expectShown("{-C}", "Strivo 25i d HR", 18);
    QTest::keyClicks(sizes, "6");
    QCOMPARE(focused(), child<QLineEdit>("BarTextInput"));
    expectShown("{-C}", "Strivo 25i d HR", 36);

    sizes->setFocus();
    sizes->lineEdit()->selectAll();
    // Typing "12" leaves the applied size at 36 and focus in the combo.
    QTest::keyClicks(sizes, "12");
    QCOMPARE(focused(), static_cast<QWidget*>(sizes));
    expectShown("{-C}", "Strivo 25i d HR", 36);

    // Picking a list item applies its size at once and also moves focus back to the input.
    sizes->setCurrentIndex(sizes->findText("48"));
    QCOMPARE(focused(), child<QLineEdit>("BarTextInput"));
    expectShown("{-C}", "Strivo 25i d HR", 48);
    QVERIFY(desktop->errors.isEmpty());
}

// Non-numeric size text reports one error when set. Every later Make or option change reports it
// again, keeps the last bar code and makes no beep.
void TestMainWindow::pointSizeThatIsNotANumberChangesNothing()
{
    make("1234");
    setPointSize("ab");
    QCOMPARE(desktop->errors, QStringList {"'ab' is not a valid integer value"});
    expectShown("{-C}", "Strivo 25i d HR", 18);

    make("5678");
    QCOMPARE(desktop->errors.size(), 2);
    expectShown("{-C}", "Strivo 25i d HR", 18);
    QCOMPARE(desktop->beeps, 0);

    child<QRadioButton>("SizeF")->click();
    QCOMPARE(desktop->errors.size(), 3);
    QCOMPARE(previewFont().family(), QStringLiteral("Strivo 25i d HR"));
    QVERIFY(child<QRadioButton>("SizeD")->isChecked());  // the refused height is undone
}

void TestMainWindow::sameRadioAgainRunsNothing()
{
    child<QCheckBox>("BearerBox")->setChecked(true);
    make("1234");
    // Clicking an already checked radio does not change its state, so no kind change runs and the
    // bearer box keeps its tick.
    child<QRadioButton>("HumanButton")->click();  // already checked: the bearer box stays
    QVERIFY(child<QCheckBox>("BearerBox")->isChecked());
    expectShown("{-C}", "Strivo Bearer 25i d HR", 18);
}

void TestMainWindow::helpAndLinkGoThroughTheShell()
{
    desktop->current = QStringLiteral("/elsewhere");  // after the first activation: not followed
    QLineEdit* input = child<QLineEdit>("BarTextInput");
    // Shift+Ctrl+F1, the Help button and a left click on the link each open one URL through the
    // desktop. The first two open the local help file and the third opens an https address.
    QTest::keyClick(input, Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier);
    child<QPushButton>("HelpButtonClick")->click();
    QTest::mouseClick(child<QLabel>("StaticText3"), Qt::LeftButton);
    QCOMPARE(desktop->openedUrls.size(), 3);
    QCOMPARE(desktop->openedUrls[0], QUrl::fromLocalFile("/opt/strivo/strivo.chm"));
    QCOMPARE(desktop->openedUrls[1], QUrl::fromLocalFile("/opt/strivo/strivo.chm"));
    QCOMPARE(desktop->openedUrls[2].scheme(), QStringLiteral("https"));
    QCOMPARE(focused(), static_cast<QWidget*>(input));
}

// Neither Return nor Enter may make a bar code, because no button is a default.
void TestMainWindow::enterRunsNoCommand()
{
    QLineEdit* input = child<QLineEdit>("BarTextInput");
    input->setFocus();
    QTest::keyClicks(input, "1234");
    QTest::keyClick(input, Qt::Key_Return);
    QTest::keyClick(input, Qt::Key_Enter);
    expectCleared();
    QCOMPARE(desktop->beeps, 0);
}

void TestMainWindow::hundredThousandDigits()
{
    // Records the platform's cursor flash time so the test can check that it is restored.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    QVERIFY(flash > 0);
    make(QString(100000, u'7'));
    // A blinking cursor would redraw the whole long line twice a second.
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    QVERIFY(form->barcodeMade());
    // This Make must still succeed on an even count of 100000 digits.
    QCOMPARE(child<QLineEdit>("BarTextOut")->text().size(), 50002);
    child<QRadioButton>("SizeC")->click();
    QCOMPARE(previewFont().family(), QStringLiteral("Strivo 25i c HR"));
    // A short bar code brings the saved flash time back.
    make("1234");
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flash);
}

// Once the output field no longer holds what the preview shows, an option change leaves the
// preview's font untouched and the made flag set.
void TestMainWindow::restyleSkipsWhenStringWasEdited()
{
    make("1234");
    child<QLineEdit>("BarTextOut")->setText("not shown");
    child<QRadioButton>("SizeE")->click();
    QVERIFY(form->barcodeMade());
    QCOMPARE(previewFont().family(), QStringLiteral("Strivo 25i d HR"));
}

void TestMainWindow::extremePointSizes()
{
    // Typed sizes are applied as they stand; none may hang or crash the preview.
    setPointSize("99999");
    make("1234567890");
    expectShown(u"{-CYo¡}"_qs, "Strivo 25i d HR", 99999);
    // Painted, not merely laid out: the bars' ink reaches the preview.
    const QImage shown = preview()->viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    // Counts pixels darker than mid-gray in the grayscale grab; any such pixel means bars were
    // drawn.
    qsizetype dark = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const uchar* row = shown.constScanLine(y);
        dark += std::count_if(row, row + shown.width(), [](uchar v) { return v < 128; });
    }
    QVERIFY2(dark > 0, "the preview shows no ink");
    // A negative size is still accepted, and Make still produces the string.
    setPointSize("-5");
    make("1234");
    QVERIFY(form->barcodeMade());
    QCOMPARE(preview()->toPlainText(), QStringLiteral("{-C}"));
}

// A change the point size refuses is undone: the controls keep saying what
// the preview shows and what the next Make makes.
void TestMainWindow::refusedOptionChangeIsUndone_data()
{
    // startKind is clicked before the first Make. clicked may be a radio or the bearer check box,
    // so it is found as QAbstractButton.
    QTest::addColumn<QString>("startKind");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("family");
    QTest::addRow("into itf-14") << "HumanButton"
                                 << "ITF14"
                                 << "{-C}"
                                 << "Strivo 25i d HR";
    QTest::addRow("out of itf-14") << "ITF14"
                                   << "StandardButton" << u"|~{-CYo¡-w}~|"_qs << "Strivo ITF14 d";
    QTest::addRow("standard") << "HumanButton"
                              << "StandardButton"
                              << "{-C}"
                              << "Strivo 25i d HR";
    QTest::addRow("closed box") << "ITF14"
                                << "BearerBox" << u"|~{-CYo¡-w}~|"_qs << "Strivo ITF14 d";
}

void TestMainWindow::refusedOptionChangeIsUndone()
{
    QFETCH(QString, startKind);
    QFETCH(QString, clicked);
    QFETCH(QString, shown);
    QFETCH(QString, family);
    child<QRadioButton>(startKind.toLatin1())->click();
    make(startKind == u"ITF14" ? "1234567890128" : "1234");
    expectShown(shown, family, 18);
    // The caption, tick and checksum visibility are captured now so they can be compared after the
    // refused click. isVisibleTo(form) answers relative to the form, regardless of whether the
    // window itself is shown.
    const QString caption = child<QCheckBox>("BearerBox")->text();
    const bool bearer = child<QCheckBox>("BearerBox")->isChecked();
    const bool checksumShown = child<QCheckBox>("CheckBox1")->isVisibleTo(form);
    setPointSize("ab");
    // setPointSize("ab") has already reported its own error; clearing it leaves only the message
    // from the refused click.
    desktop->errors.clear();
    child<QAbstractButton>(clicked.toLatin1())->click();
    QCOMPARE(desktop->errors, QStringList {"'ab' is not a valid integer value"});
    QVERIFY(child<QRadioButton>(startKind.toLatin1())->isChecked());
    QCOMPARE(child<QCheckBox>("BearerBox")->text(), caption);
    QCOMPARE(child<QCheckBox>("BearerBox")->isChecked(), bearer);
    QCOMPARE(child<QCheckBox>("CheckBox1")->isVisibleTo(form), checksumShown);
    expectShown(shown, family, 18);
    // With a valid size restored, Make must use the kind that was kept, not the one that was
    // clicked.
    setPointSize("18");
    make(startKind == u"ITF14" ? "1234567890128" : "1234");
    expectShown(shown, family, 18);  // the same kind as before the refused click
}

// The window and its buttons stay put when the kind changes.
void TestMainWindow::windowKeepsItsSizeWhateverTheKind()
{
    // Collects the form's size and each listed control's rectangle in form coordinates.
    const auto layout = [this] {
        QList<QRect> places {QRect(QPoint(), form->size())};
        for (const char* name : {"MakeBarCodeClick", "CopyClipBoard", "SpeedButton1", "HelpButtonClick", "PointSize"}) {
            QWidget* widget = child<QWidget>(name);
            places.append(QRect(widget->mapTo(form, QPoint()), widget->size()));
        }
        return places;
    };
    const QList<QRect> before = layout();
    // ITF14 is entered twice, once from human readable and once from standard, so both paths into
    // it are measured.
    for (const char* kind : {"ITF14", "StandardButton", "ITF14", "HumanButton"}) {
        child<QRadioButton>(kind)->click();
        // Lets posted layout requests run before the positions are measured.
        QApplication::processEvents();
        QCOMPARE(layout(), before);
    }
}

void TestMainWindow::linkFollowsTheLeftButtonOnly()
{
    QLabel* link = child<QLabel>("StaticText3");
    // Right and middle clicks must open nothing; only the left button follows the link.
    QTest::mouseClick(link, Qt::RightButton);
    QTest::mouseClick(link, Qt::MiddleButton);
    QVERIFY(desktop->openedUrls.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(desktop->openedUrls.size(), 1);
}

void TestMainWindow::previewIsBlackOnWhiteUnderADarkScheme()
{
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(32, 32, 32));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    // The dark palette is applied to the whole application, then the old one is restored before
    // any assertion, so a failure cannot leave later tests dark.
    QApplication::setPalette(dark);
    setPointSize("36");
    make("1234567890");
    QApplication::processEvents();
    const QImage image = preview()->viewport()->grab().toImage();
    QApplication::setPalette(saved);
    int white = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // qGray gives a 0–255 luminance; above 240 counts as white ground and below 15 counts
            // as black bar.
            const int gray = qGray(image.pixel(x, y));
            white += gray > 240;
            black += gray < 15;
        }
    }
    // More than a quarter of the viewport must be near white. The pixel at (width-2, height-2)
    // must be pure white.
    QVERIFY2(white > image.width() * image.height() / 4, "the ground is not white");
    QVERIFY2(black > 0, "no black bars");
    QCOMPARE(qGray(image.pixel(image.width() - 2, image.height() - 2)), 255);
}

// A large bar code is made and then cleared. Events are processed after both steps so the scroll
// bars reflect the settled, empty document.
void TestMainWindow::emptyPreviewHasNoScrollBar()
{
    setPointSize("72");
    make("1234567890");
    QApplication::processEvents();
    child<QRadioButton>("ITF14")->click();  // clears the preview
    expectCleared();
    QApplication::processEvents();
    QVERIFY(!preview()->verticalScrollBar()->isVisible());
    QVERIFY(!preview()->horizontalScrollBar()->isVisible());
}

// QTEST_MAIN builds the QApplication and runs every slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "MainWindowTest.moc"
