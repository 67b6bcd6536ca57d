#pragma once

#include <QList>
#include <QString>

class QObject;
class QWidget;

// Responsibility: the host log's window classes on Qt widgets. A widget that
// stands for one of the host log's windows carries its class name in a dynamic
// property; every other widget (layout helpers, labels, inner parts of a
// control) is invisible to the window socket, as it has no window there.
class WindowClass
{
public:
    static constexpr const char *Property = "winClass";

    // Tags the widget and returns it, so creation and tagging read as one line.
    template <typename W>
    static W *tag(W *widget, const QString &className)
    {
        setClass(widget, className);
        return widget;
    }
    static void setClass(QWidget *widget, const QString &className);
    // Untagged: the window is gone for the socket, even before Qt deletes it.
    static void clear(QWidget *widget);

    // The class name, empty for an untagged object.
    static QString of(const QObject *object);

    // The tagged widgets that are the window's direct children in the host log:
    // its children in child order, looking through untagged helper widgets but
    // not into tagged ones; separate windows (menus, dialogs) are not children.
    static QList<QWidget *> children(const QWidget *window);
    // Tagged top-level windows.
    static QList<QWidget *> topLevels();
};
