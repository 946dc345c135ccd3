/*
 * Gives a clickable label keyboard behaviour through an event filter parented to the label, so the
 * filter goes with it. MakeKeyboardLink makes the label a Tab stop and installs the filter. The
 * filter calls follow on Return, Enter or Space, and paints a focus frame while the label has
 * focus.
 */
#include "platform/KeyboardLink.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

class LinkKeys : public QObject {
public:
    LinkKeys(QLabel* label, std::function<void()> follow)
        : QObject(label)
        , m_label(label)
        , m_follow(std::move(follow))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the label's own events are handled.
        if (watched != m_label)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                m_follow();
                // The key is consumed so the label itself never sees it.
                return true;
            }
        } else if (event->type() == QEvent::Paint && m_label->hasFocus()) {
            // The label draws itself, then the style's focus frame goes round it.
            static_cast<QObject*>(m_label)->event(event);
            QStylePainter painter(m_label);
            QStyleOptionFocusRect option;
            option.initFrom(m_label);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
            // Returning true keeps the label from being painted a second time over the frame.
            return true;
        }
        return false;
    }

private:
    QLabel* m_label;
    std::function<void()> m_follow;
};

}  // namespace

void MakeKeyboardLink(QLabel* label, std::function<void()> follow)
{
    label->setFocusPolicy(Qt::TabFocus);
    label->installEventFilter(new LinkKeys(label, std::move(follow)));
}
