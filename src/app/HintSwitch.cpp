/*
 * Filters every application event for its lifetime; while switched off it swallows ToolTip events,
 * so no hint opens.
 */
#include "HintSwitch.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

HintSwitch::HintSwitch(QObject *parent) : QObject(parent)
{
    if (qApp)
        qApp->installEventFilter(this);
}

HintSwitch::~HintSwitch()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void HintSwitch::setShown(bool shown)
{
    m_shown = shown;
    // A hint already open would otherwise stay up.
    if (!shown)
        QToolTip::hideText();
}

bool HintSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_shown && event->type() == QEvent::ToolTip)
        return true;
    return QObject::eventFilter(watched, event);
}
