#include "WindowHandles.h"

#include "WindowClass.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

WindowHandles::WindowHandles(QObject *parent)
    : QObject(parent)
    // A range of its own for each process, so a handle kept from before a
    // restart names no window of the new run.
    , m_next(0x10010 + (QCoreApplication::applicationPid() % 0x400000) * 0x100000)
{
}

WindowHandles::Handle WindowHandles::handleOf(QObject *object)
{
    if (!object)
        return 0;
    if (const auto it = m_handles.constFind(object); it != m_handles.constEnd())
        return it.value();
    const Handle h = m_next;
    m_next += 2;
    m_objects.insert(h, object);
    m_handles.insert(object, h);
    // A new object may be born at a dead one's address: forget the address.
    connect(object, &QObject::destroyed, this, [this, object, h] {
        m_handles.remove(object);
        m_objects.remove(h);
    });
    return h;
}

QObject *WindowHandles::object(Handle handle) const
{
    return m_objects.value(handle).data();
}

QWidget *WindowHandles::window(Handle handle) const
{
    auto *w = qobject_cast<QWidget *>(object(handle));
    return w && !WindowClass::of(w).isEmpty() ? w : nullptr;
}

QWidget *WindowHandles::menu(Handle handle) const
{
    QObject *o = object(handle);
    if (auto *bar = qobject_cast<QMenuBar *>(o))
        return bar;
    return qobject_cast<QMenu *>(o);
}
