#include "HostLogMenu.h"

#include "HostLog.h"

HostLogMenu::HostLogMenu(WindowSystem &windows)
    : m_windows(windows)
{
}

HostLogMenu::Item HostLogMenu::item(const QList<int> &path)
{
    Item result;
    if (path.isEmpty())
        return result;
    result.window = m_windows.findWindow(HostLog::EditorClass);
    WindowSystem::Handle menu = m_windows.menu(result.window);
    for (qsizetype i = 0; i + 1 < path.size() && menu; ++i)
        menu = m_windows.subMenu(menu, path.at(i));
    result.menu = menu;
    if (menu)
        result.id = m_windows.menuItemId(menu, path.last());
    return result;
}

bool HostLogMenu::checked(const Item &item)
{
    if (!item.exists())
        return false;
    const quint32 state = m_windows.menuItemState(item.menu, item.id);
    return state != WindowSystem::NoMenuItem && (state & WindowSystem::MF_CHECKED);
}

void HostLogMenu::invoke(const Item &item)
{
    if (item.exists())
        m_windows.postMenuCommand(item.window, item.id);
}
