#include "FakeDesktop.h"
#include "app/Program.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

#include <memory>

namespace {

// The roles a user acts on; each must tell a screen reader what it is.
bool interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface* node)
{
    const QObject* object = node->object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(object ? object->objectName() : QStringLiteral("?"),
            object ? QString::fromLatin1(object->metaObject()->className()) : QString())
        .arg(int(node->role()));
}

// Every control below node that a user acts on or reaches with Tab and that
// has no accessible name; and every one whose description is not its hint.
void walk(QAccessibleInterface* node, QStringList& unnamed, QStringList& wrongDescription)
{
    auto* widget = qobject_cast<QWidget*>(node->object());
    const bool tabStop = widget && (widget->focusPolicy() & Qt::TabFocus);
    if ((interactive(node->role()) || tabStop) && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed.append(describe(node));
    if (widget && !widget->toolTip().isEmpty() && widget->accessibleDescription().isEmpty()
        && node->text(QAccessible::Description) != widget->toolTip())
        wrongDescription.append(describe(node));
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            walk(child, unnamed, wrongDescription);
    }
}

// Every button and link of window; of a group of radio buttons only the
// group, the arrow keys moving between them.
void collectCommands(QWidget* window, QList<QWidget*>& commands, QList<QWidget*>& radioGroups)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != window)
            continue;
        if (qobject_cast<QRadioButton*>(widget)) {
            if (!radioGroups.contains(widget->parentWidget()))
                radioGroups.append(widget->parentWidget());
        } else if (qobject_cast<QAbstractButton*>(widget)
            || (qobject_cast<QLabel*>(widget) && widget->focusPolicy() != Qt::NoFocus)) {
            commands.append(widget);
        }
    }
}

bool differs(const QImage& a, const QImage& b) { return a.size() != b.size() || a != b; }

}  // namespace

// What a screen reader and a keyboard user get from every window: a name for
// every control, the hints as descriptions, the preview described, every
// command reachable with Tab and its focus visible.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void fieldsAreNamedByTheirLabels_data();
    void fieldsAreNamedByTheirLabels();
    void pointSizeIsLabelledByItsGroup();
    void previewSaysWhatItShows_data();
    void previewSaysWhatItShows();
    void everyCommandTakesTheFocusVisibly_data();
    void everyCommandTakesTheFocusVisibly();

private:
    void windows();
    QWidget* window(const QString& name)
    {
        if (name == QLatin1String("Form1"))
            return &program->Form1;
        QWidget* dialog = program->Form1.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (!dialog)
            qFatal("no window %s", qPrintable(name));
        return dialog;
    }
    QWidget* open(const QString& name)
    {
        QWidget* shown = window(name);
        if (shown != &program->Form1)
            shown->show();
        shown->activateWindow();
        // A dialog counts as active with its parent; the keyboard goes to it
        // only once it is the active window itself.
        if (!QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }))
            qFatal("%s did not become active", qPrintable(name));
        return shown;
    }

    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
};

void TestAccessibility::init()
{
    QAccessible::setActive(true);
    desktop = std::make_unique<FakeDesktop>();
    program = std::make_unique<Program>(*desktop);
    program->Form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&program->Form1));
}

void TestAccessibility::cleanup()
{
    program.reset();
    desktop.reset();
}

void TestAccessibility::windows()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Form1", "WarningBox", "Tip", "Form2", "Form3", "Convert2", "Form4"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void TestAccessibility::everyControlIsNamed_data() { windows(); }

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, name);
    QWidget* shown = open(name);
    QStringList unnamed;
    QStringList wrongDescription;
    walk(QAccessible::queryAccessibleInterface(shown), unnamed, wrongDescription);
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + unnamed.join(QStringLiteral(", "))));
    QVERIFY2(wrongDescription.isEmpty(),
        qPrintable(QStringLiteral("description is not the hint: ") + wrongDescription.join(QStringLiteral(", "))));
}

void TestAccessibility::fieldsAreNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("accessibleName");
    QTest::addRow("input") << "BarTextInput"
                           << "Enter the number to encode in strivo:";
    QTest::addRow("font string") << "BarTextOut"
                                 << "This is the string to use with strivo fonts:";
    QTest::addRow("preview") << "BarCodeOut"
                             << "Sample bar code:";
    QTest::addRow("about button") << "SpeedButton2"
                                  << "About";
    QTest::addRow("link") << "StaticText3"
                          << "www.strivo.example";
}

void TestAccessibility::fieldsAreNamedByTheirLabels()
{
    QFETCH(QString, control);
    QFETCH(QString, accessibleName);
    auto* widget = program->Form1.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), accessibleName);
}

// On Linux a combo box's name is its value; a screen reader names it by the
// label it is related to, here the group around it.
void TestAccessibility::pointSizeIsLabelledByItsGroup()
{
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(program->Form1.PointSize);
    const auto labels = box->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first().first->text(QAccessible::Name).trimmed(), QStringLiteral("Width"));
}

void TestAccessibility::previewSaysWhatItShows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("description");
    QTest::addRow("human readable") << "HumanButton"
                                    << "12-34 56"
                                    << "Bar code of 123456 in the font Strivo 25i d HR at 24 points";
    QTest::addRow("standard, re-styled") << "StandardButton"
                                         << "1234567890"
                                         << "Bar code of 1234567890 in the font Strivo 25i d at 24 points";
    // ITF-14 adds the GS1 modulo 10 check digit: weights 3,1,3... from the
    // right of 1234567890123 sum to 109, so the digit is 1.
    QTest::addRow("itf-14 with check digit") << "ITF14"
                                             << "1234567890123"
                                             << "Bar code of 12345678901231 in the font Strivo ITF14 d at 24 points";
}

void TestAccessibility::previewSaysWhatItShows()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, description);
    TForm1& form = program->Form1;
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(form.BarCodeOut);
    const QString hint = form.BarCodeOut->toolTip();
    QCOMPARE(preview->text(QAccessible::Description), hint);

    form.BarTextInput->setText(input);
    form.MakeBarCodeClick->click();
    form.findChild<QRadioButton*>(kind)->click();
    if (!form.barcodeMade())  // a change into ITF-14 clears the barcode: make it again
        form.MakeBarCodeClick->click();
    QCOMPARE(preview->text(QAccessible::Description), description);

    form.BarTextInput->setText(QStringLiteral("abc"));  // an error shows in the preview
    form.MakeBarCodeClick->click();
    QCOMPARE(preview->text(QAccessible::Description), hint);
}

void TestAccessibility::everyCommandTakesTheFocusVisibly_data() { windows(); }

void TestAccessibility::everyCommandTakesTheFocusVisibly()
{
    QFETCH(QString, name);
    QWidget* shown = open(name);
    QList<QWidget*> commands;
    QList<QWidget*> radioGroups;
    collectCommands(shown, commands, radioGroups);
    QVERIFY(!commands.isEmpty());

    // The keyboard user starts where the window puts the focus, or on its
    // first stop, and presses Tab once: styles show the focus only to a
    // keyboard user.
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != shown) {
        QWidget* first = shown->nextInFocusChain();
        while (first != shown && !(first->isVisible() && (first->focusPolicy() & Qt::TabFocus)))
            first = first->nextInFocusChain();
        first->setFocus(Qt::TabFocusReason);
    }
    QVERIFY2(
        QApplication::focusWidget() && QApplication::focusWidget()->window() == shown, "the window takes no focus");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* start = QApplication::focusWidget();
    QList<QWidget*> reached;
    for (int step = 0; step < 100; ++step) {
        QWidget* before = QApplication::focusWidget();
        const QImage focused = before->grab().toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        QVERIFY2(now != before, qPrintable(QStringLiteral("Tab stays in %1").arg(before->objectName())));
        // The control just left looks different from when it had the focus;
        // but a dialog's default button keeps the frame that marks it default,
        // which the style draws for the focus as well.
        auto* button = qobject_cast<QPushButton*>(before);
        const bool defaultButton = button && button->isDefault();
        QVERIFY2(defaultButton || differs(before->grab().toImage(), focused),
            qPrintable(QStringLiteral("%1 shows no focus").arg(before->objectName())));
        reached.append(before);
        if (now == start)
            break;
    }
    QStringList path;
    for (QWidget* widget : reached)
        path.append(widget->objectName());
    for (QWidget* command : commands) {
        QVERIFY2(reached.contains(command),
            qPrintable(QStringLiteral("Tab never reaches %1 in %2, only %3")
                           .arg(command->objectName(), name, path.join(u' '))));
    }
    for (QWidget* group : radioGroups) {
        const bool entered =
            std::any_of(reached.begin(), reached.end(), [group](QWidget* w) { return w->parentWidget() == group; });
        QVERIFY2(entered, qPrintable(QStringLiteral("Tab never enters %1 in %2").arg(group->objectName(), name)));
    }
}

QTEST_MAIN(TestAccessibility)
#include "AccessibilityTest.moc"
