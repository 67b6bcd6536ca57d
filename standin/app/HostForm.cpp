#include "HostForm.h"

#include "WindowClass.h"

#include <QCloseEvent>

HostForm::HostForm(const QString &windowClass, OnClose onClose, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_onClose(onClose)
{
    WindowClass::setClass(this, windowClass);
    if (onClose == OnClose::Destroy)
        setAttribute(Qt::WA_DeleteOnClose);
}

void HostForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_onClose == OnClose::Destroy)
        WindowClass::clear(this);
}
