/*
 * Shows each widget's tooltip for six seconds, and swallows every tooltip event while hints are
 * off; other events pass through untouched.
 */
#include "app/Startup.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

bool HintPolicy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // When hints are on, a widget with no tooltip text falls through.
    if (m_off || !widget || widget->toolTip().isEmpty())
        return m_off;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, 6000);
    return true;
}
