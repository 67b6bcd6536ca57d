#include "TCheckBox.h"

#include "WindowClass.h"

TCheckBox::TCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    WindowClass::setClass(this, QStringLiteral("TCheckBox"));
}

bool TCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
