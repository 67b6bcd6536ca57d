#include "TToolBar.h"

#include "WindowClass.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

TToolBar::TToolBar(QWidget *parent)
    : TToolBar(QStringLiteral("TToolBar"), parent)
{
}

TToolBar::TToolBar(const QString &windowClass, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    WindowClass::setClass(this, windowClass);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    m_layout->addStretch(1);
}

QToolButton *TToolBar::addButton(const QString &text, const QString &toolTip)
{
    auto *b = new QToolButton(this);
    b->setText(text);
    b->setToolTip(toolTip);
    b->setAutoRaise(true);
    b->setMinimumWidth(64);
    // Buttons fill the bar's height, so every point of the bar lies on a button.
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_layout->insertWidget(m_layout->count() - 1, b);
    return b;
}

void TToolBar::addSeparator()
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    m_layout->insertWidget(m_layout->count() - 1, line);
}
