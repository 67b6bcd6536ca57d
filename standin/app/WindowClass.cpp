#include "WindowClass.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

void WindowClass::setClass(QWidget *widget, const QString &className)
{
    widget->setProperty(Property, className);
}

void WindowClass::clear(QWidget *widget)
{
    widget->setProperty(Property, QVariant());
}

QString WindowClass::of(const QObject *object)
{
    return object ? object->property(Property).toString() : QString();
}

namespace {
void collect(const QWidget *parent, QList<QWidget *> &out)
{
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        if (!WindowClass::of(w).isEmpty())
            out << w;
        else
            collect(w, out);
    }
}
} // namespace

QList<QWidget *> WindowClass::children(const QWidget *window)
{
    QList<QWidget *> out;
    if (window)
        collect(window, out);
    return out;
}

QList<QWidget *> WindowClass::topLevels()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!of(w).isEmpty())
            out << w;
    return out;
}
