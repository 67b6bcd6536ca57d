#include "WindowOps.h"

#include "EditorMenuBar.h"
#include "WidgetText.h"
#include "WindowClass.h"
#include "WindowHandles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <cmath>

// Arguments are checked before anything is done: a missing or mistyped one
// makes the request malformed, answered with null. A well-formed request on a
// window that is not there gets the op's "nothing" value (0, false, "", -1),
// as the Win32 call would give.

namespace {

// A whole number in the JSON value, or nothing.
std::optional<qint64> integer(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15)
        return std::nullopt;
    return qint64(d);
}

std::optional<QString> text(const QJsonValue &v)
{
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const QJsonValue Malformed = QJsonValue(QJsonValue::Null);

} // namespace

WindowOps::WindowOps(WindowHandles &handles)
    : m_handles(handles)
{
}

std::optional<QJsonValue> WindowOps::run(const QString &op, const QJsonObject &args)
{
    if (op == QLatin1String("findWindow"))
        return findWindow(args);
    if (op == QLatin1String("findChild"))
        return findChild(args);
    if (op == QLatin1String("getMenu"))
        return getMenu(args);
    if (op == QLatin1String("getSubMenu"))
        return getSubMenu(args);
    if (op == QLatin1String("getMenuItemId"))
        return getMenuItemId(args);
    if (op == QLatin1String("getMenuState"))
        return getMenuState(args);
    if (op == QLatin1String("menuCommand"))
        return menuCommand(args);

    // The remaining ops act on one window named by "hwnd".
    static const QStringList onWindow{QStringLiteral("setText"), QStringLiteral("getText"),
                                      QStringLiteral("mouse"),   QStringLiteral("close"),
                                      QStringLiteral("isVisible"), QStringLiteral("comboCount"),
                                      QStringLiteral("comboText")};
    if (!onWindow.contains(op))
        return std::nullopt;
    const auto hwnd = integer(args.value(QLatin1String("hwnd")));
    if (!hwnd)
        return Malformed;
    QWidget *w = m_handles.window(*hwnd);

    if (op == QLatin1String("setText")) {
        const auto t = text(args.value(QLatin1String("text")));
        if (!t)
            return Malformed;
        return WidgetText::setText(w, *t);
    }
    if (op == QLatin1String("getText")) {
        const auto buffer = integer(args.value(QLatin1String("buffer")));
        if (!buffer)
            return Malformed;
        if (*buffer <= 1 || !w)
            return QString();
        return WidgetText::text(w).left(qsizetype(std::min<qint64>(*buffer - 1, 1 << 20)));
    }
    if (op == QLatin1String("mouse")) {
        const auto button = text(args.value(QLatin1String("button")));
        const auto x = integer(args.value(QLatin1String("x")));
        const auto y = integer(args.value(QLatin1String("y")));
        if (!button || (*button != QLatin1String("down") && *button != QLatin1String("up")) || !x || !y)
            return Malformed;
        if (!w)
            return false;
        return mouse(w, *button == QLatin1String("down"), QPoint(int(*x), int(*y)));
    }
    if (op == QLatin1String("close")) {
        // Only top-level windows close; the editor's child windows stay.
        if (!w || !w->isWindow())
            return false;
        return w->close();
    }
    if (op == QLatin1String("isVisible"))
        return w && w->isVisible();
    auto *combo = qobject_cast<QComboBox *>(w);
    if (op == QLatin1String("comboCount"))
        return combo ? combo->count() : -1;
    // comboText
    const auto index = integer(args.value(QLatin1String("index")));
    if (!index)
        return Malformed;
    if (!combo || *index < 0 || *index >= combo->count())
        return QString();
    return combo->itemText(int(*index));
}

QJsonValue WindowOps::findWindow(const QJsonObject &args)
{
    const auto cls = text(args.value(QLatin1String("class")));
    if (!cls)
        return Malformed;
    for (QWidget *w : WindowClass::topLevels())
        if (sameName(WindowClass::of(w), *cls))
            return m_handles.handleOf(w);
    return 0;
}

QJsonValue WindowOps::findChild(const QJsonObject &args)
{
    const auto parent = integer(args.value(QLatin1String("parent")));
    const auto after = integer(args.value(QLatin1String("after")).isUndefined() ? QJsonValue(0)
                                                                                : args.value(QLatin1String("after")));
    const auto cls = text(args.value(QLatin1String("class")));
    const QJsonValue textValue = args.value(QLatin1String("text"));
    const auto wanted = textValue.isUndefined() || textValue.isNull() ? std::optional<QString>() : text(textValue);
    if (!parent || !after || !cls || (!textValue.isUndefined() && !textValue.isNull() && !wanted))
        return Malformed;

    QWidget *p = m_handles.window(*parent);
    if (!p)
        return 0;
    const QList<QWidget *> children = WindowClass::children(p);
    qsizetype from = 0;
    if (*after != 0) {
        // The search starts after a child of this parent; anything else finds nothing.
        QWidget *a = m_handles.window(*after);
        const qsizetype at = a ? children.indexOf(a) : -1;
        if (at < 0)
            return 0;
        from = at + 1;
    }
    for (qsizetype i = from; i < children.size(); ++i) {
        QWidget *c = children[i];
        if (!cls->isEmpty() && !sameName(WindowClass::of(c), *cls))
            continue;
        if (wanted && !sameName(WidgetText::text(c), *wanted))
            continue;
        return m_handles.handleOf(c);
    }
    return 0;
}

bool WindowOps::mouse(QWidget *window, bool down, QPoint point)
{
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, point);
    QMouseEvent event(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPointF(local),
                      QPointF(target->mapToGlobal(local)), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return true;
}

QJsonValue WindowOps::getMenu(const QJsonObject &args)
{
    const auto hwnd = integer(args.value(QLatin1String("hwnd")));
    if (!hwnd)
        return Malformed;
    QWidget *w = m_handles.window(*hwnd);
    if (!w || !w->isWindow())
        return 0;
    return m_handles.handleOf(w->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly));
}

QAction *WindowOps::itemAt(const QWidget *menu, qint64 position)
{
    if (!menu || position < 0)
        return nullptr;
    const QList<QAction *> items = menu->actions();
    return position < items.size() ? items[position] : nullptr;
}

QJsonValue WindowOps::getSubMenu(const QJsonObject &args)
{
    const auto menu = integer(args.value(QLatin1String("menu")));
    const auto pos = integer(args.value(QLatin1String("pos")));
    if (!menu || !pos)
        return Malformed;
    QAction *a = itemAt(m_handles.menu(*menu), *pos);
    return m_handles.handleOf(a ? a->menu() : nullptr);
}

QJsonValue WindowOps::getMenuItemId(const QJsonObject &args)
{
    const auto menu = integer(args.value(QLatin1String("menu")));
    const auto pos = integer(args.value(QLatin1String("pos")));
    if (!menu || !pos)
        return Malformed;
    QAction *a = itemAt(m_handles.menu(*menu), *pos);
    if (!a || a->menu())
        return qint64(NoItem);
    if (a->isSeparator())
        return 0;
    return qint64(a->property(EditorMenuBar::CommandIdProperty).toUInt());
}

QAction *WindowOps::commandItem(const QWidget *menu, quint32 id)
{
    // By command, as GetMenuState with MF_BYCOMMAND: submenus are searched too.
    if (!menu)
        return nullptr;
    for (QAction *a : menu->actions()) {
        if (QMenu *sub = a->menu()) {
            if (QAction *found = commandItem(sub, id))
                return found;
        } else if (!a->isSeparator() && a->property(EditorMenuBar::CommandIdProperty).toUInt() == id) {
            return a;
        }
    }
    return nullptr;
}

QJsonValue WindowOps::getMenuState(const QJsonObject &args)
{
    const auto menu = integer(args.value(QLatin1String("menu")));
    const auto id = integer(args.value(QLatin1String("item")));
    if (!menu || !id)
        return Malformed;
    QAction *a = *id > 0 && *id < qint64(NoItem) ? commandItem(m_handles.menu(*menu), quint32(*id)) : nullptr;
    if (!a)
        return qint64(NoItem);
    quint32 flags = 0;
    if (a->isChecked())
        flags |= Checked;
    if (!a->isEnabled())
        flags |= Grayed;
    return qint64(flags);
}

QJsonValue WindowOps::menuCommand(const QJsonObject &args)
{
    const auto hwnd = integer(args.value(QLatin1String("hwnd")));
    const auto id = integer(args.value(QLatin1String("item")));
    if (!hwnd || !id)
        return Malformed;
    QWidget *w = m_handles.window(*hwnd);
    QMenuBar *bar = w ? w->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    QAction *a = *id > 0 && *id < qint64(NoItem) ? commandItem(bar, quint32(*id)) : nullptr;
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}
