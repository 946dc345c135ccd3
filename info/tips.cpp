/*
 * Shows tips from the settings file in a dialog over the Tip picture, with flat Previous, Next and
 * Exit buttons that stand raised while focused. Each step opens the settings file anew.
 * StepToNextTip or StepToPreviousTip moves and reads the position there, and showStep displays the
 * returned TipStep and reports any error or warning. Each showing places the buttons once, moves
 * the dialog beside the main window and advances one tip.
 */
#include "info/tips.h"

#include "info/PictureLabel.h"
#include "platform/Desktop.h"
#include "platform/Placement.h"
#include "platform/ThemeIcon.h"
#include "settings/DataFolder.h"
#include "settings/IniFile.h"
#include "settings/TipsSection.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A flat button draws no focus: it stands raised while it has the focus, so
// a keyboard user sees which one Enter or Space presses.
class RaisedWhileFocused : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Raised on FocusIn, flat again on FocusOut.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            if (auto* button = qobject_cast<QPushButton*>(watched))
                button->setFlat(event->type() == QEvent::FocusOut);
        }
        // Returning false lets the focus events still reach the button itself.
        return false;
    }
};

QPushButton* flatButton(QWidget* parent, const char* name, const QString& caption, const char* icon)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    // Parented to the button, the filter is deleted along with it.
    button->installEventFilter(new RaisedWhileFocused(button));
    button->setAutoDefault(false);
    button->setIcon(ThemeIcon(QString::fromLatin1(icon)));
    return button;
}

}  // namespace

TTip::TTip(Desktop& desktop, QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_desktop(desktop)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Tip"));
    setWindowTitle(tr("Tip of the Day"));
    setFixedSize(PictureSize(Picture::Tip));

    Image1 = new PictureLabel(Picture::Tip, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());

    // Placeholder text, replaced by the first step shown.
    Memo1 = new QPlainTextEdit(tr("A helpfull hint goes here."), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(108, 72, 334, 130);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Click focus keeps Tab moving only between the buttons.
    Memo1->setFocusPolicy(Qt::ClickFocus);  // not in the tab order
    QFont memoFont = Memo1->font();
    memoFont.setPointSizeF(memoFont.pointSizeF() * 1.15);
    Memo1->setFont(memoFont);
    Memo1->setAccessibleName(windowTitle());

    TipLabel = new QLabel(this);
    TipLabel->setObjectName(QStringLiteral("TipLabel"));
    TipLabel->setTextFormat(Qt::PlainText);
    TipLabel->setGeometry(14, 224, 150, 24);
    // Transparent, so the picture shows around the caption.
    TipLabel->setAttribute(Qt::WA_TranslucentBackground);

    SpeedButton1 = flatButton(this, "SpeedButton1", tr("&Previous"), "go-previous");
    NextTip = flatButton(this, "NextTip", tr("&Next"), "go-next");
    NextTip->setToolTip(tr("Show the next tip"));
    ExitTips = flatButton(this, "ExitTips", tr("E&xit"), "application-exit");
    ExitTips->setToolTip(tr("Return back to the program"));

    connect(NextTip, &QPushButton::clicked, this, &TTip::ShowNextTip);
    connect(SpeedButton1, &QPushButton::clicked, this, &TTip::ShowPreviousTip);
    connect(ExitTips, &QPushButton::clicked, this, &QDialog::accept);
}

// Once each time the dialog opens.
void TTip::showEvent(QShowEvent* event)
{
    if (!m_buttonsPlaced)
        placeButtons();
    // The dialog is placed after the base class has handled the show.
    QDialog::showEvent(event);
    if (m_mainWindow)
        placeBeside(this, m_mainWindow, QPoint(80, 100));
    // Advancing here moves each opening on to another tip.
    ShowNextTip();
}

// Sized by their icons, which are looked up no sooner than needed.
void TTip::placeButtons()
{
    m_buttonsPlaced = true;
    // Buttons go right to left, 4 pixels apart. With width 460, an Exit button 80 wide lands at x
    // 370; Next, 70 wide, lands at 366 − 70 = 296.
    int x = width() - 10;
    for (QPushButton* button : {ExitTips, NextTip, SpeedButton1}) {
        button->adjustSize();
        x -= button->width();
        button->move(x, height() - button->height() - 10);
        x -= 4;
    }
}

void TTip::warn(const QString& text)
{
    // Without a main window the warning goes to (100, 100).
    const QPoint mainCorner = m_mainWindow ? m_mainWindow->pos() : QPoint();
    m_desktop.warning(text, mainCorner + QPoint(100, 100));
}

void TTip::ShowNextTip()
{
    // A new IniFile for each step: no tip position is kept in the dialog between clicks.
    IniFile file(SettingsFilePath(m_desktop.documentsFolder(), m_desktop.programName()));
    showStep(StepToNextTip(file));
}

void TTip::ShowPreviousTip()
{
    IniFile file(SettingsFilePath(m_desktop.documentsFolder(), m_desktop.programName()));
    showStep(StepToPreviousTip(file));
}

void TTip::showStep(const TipStep& step)
{
    // A read section clears the memo even when no tip follows, leaving it blank rather than
    // showing the old tip.
    if (step.sectionRead)
        Memo1->clear();
    if (!step.caption.isEmpty()) {
        TipLabel->setText(step.caption);
        Memo1->setPlainText(step.tip);
    }
    // The error and the warning can both occur; the error is shown first.
    if (!step.error.isEmpty())
        m_desktop.showError(step.error);
    if (!step.warning.isEmpty())
        warn(step.warning);
}
