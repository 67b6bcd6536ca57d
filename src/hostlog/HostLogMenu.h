#pragma once

#include "WindowSystem.h"

#include <QList>

// Responsibility: the host log editor's menu items, addressed by their positions
// from the menu bar down (1 > 0 > 7 > 2 is item 2 of the submenu at 7 of the
// submenu at 0 of the menu bar's item 1): whether one is checked, and invoking it.
class HostLogMenu
{
public:
    explicit HostLogMenu(WindowSystem &windows);

    struct Item
    {
        WindowSystem::Handle window = 0;
        WindowSystem::Handle menu = 0;
        quint32 id = WindowSystem::NoMenuItem;
        bool exists() const { return menu != 0 && id != WindowSystem::NoMenuItem; }
    };

    // The item at the path in the new-QSO editor's menu; an item that does not exist when
    // the editor or any step is missing.
    Item item(const QList<int> &path);
    bool checked(const Item &item);
    // Posts the item's command to the editor.
    void invoke(const Item &item);

private:
    WindowSystem &m_windows;
};
