#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

// Responsibility: the integer handles the window socket gives out for windows
// and menus: the same object keeps its handle, and a handle is never reused,
// so a handle of a window that has gone stays dead. As the system's handles, they
// differ from one run of the program to the next.
class WindowHandles : public QObject
{
    Q_OBJECT
public:
    using Handle = qint64;

    explicit WindowHandles(QObject *parent = nullptr);

    // 0 for no object.
    Handle handleOf(QObject *object);
    // A window of the host log (a widget with a window class) or nothing.
    QWidget *window(Handle handle) const;
    // A menu bar or a menu, or nothing.
    QWidget *menu(Handle handle) const;

private:
    QObject *object(Handle handle) const;

    QHash<Handle, QPointer<QObject>> m_objects;
    QHash<const QObject *, Handle> m_handles;
    // Handles look like the system's: even numbers well above zero.
    Handle m_next;
};
