#pragma once

// Fakes of the plain Win32 cores, behaving as the Win32 calls behind them do, so
// the Qt adapters (and the program's logic above them) are tested without Windows.

#include "LauncherCore.h"
#include "ProcessCore.h"
#include "RegistryCore.h"
#include "SoundCore.h"
#include "TerminationCore.h"
#include "WindowCore.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <string>
#include <vector>

inline bool sameNoCase(const std::wstring &a, const std::wstring &b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// Windows and menus of one desktop, as user32 keeps them: children in order, a
// window's text, combo-box items, menus with items by position.
class FakeWindowCore : public WindowCore
{
public:
    struct Window
    {
        std::wstring cls;
        std::wstring text;
        Handle parent = 0;
        std::vector<Handle> children;
        bool visible = true;
        bool combo = false;
        std::vector<std::wstring> items;
        Handle menu = 0;
    };
    struct MenuItem
    {
        std::uint32_t id = 0; // 0: separator
        Handle submenu = 0;
        std::uint32_t state = 0;
    };
    // A message that reached a window (sent or posted), as the fake noted it.
    struct Message
    {
        std::wstring what; // L"down", L"up", L"close", L"command", L"settext"
        Handle window = 0;
        int x = 0;
        int y = 0;
        std::uint32_t flags = 0;
        Delivery delivery = Delivery::Send;
    };

    Handle addWindow(Handle parent, const std::wstring &cls, const std::wstring &text = {})
    {
        const Handle h = m_next++;
        m_windows[h] = Window{cls, text, parent, {}, true, false, {}, 0};
        if (parent)
            m_windows[parent].children.push_back(h);
        else
            m_topLevels.push_back(h);
        return h;
    }
    Handle addCombo(Handle parent, const std::wstring &cls, std::vector<std::wstring> items, const std::wstring &text = {})
    {
        const Handle h = addWindow(parent, cls, text);
        m_windows[h].combo = true;
        m_windows[h].items = std::move(items);
        return h;
    }
    Handle addMenu(std::vector<MenuItem> items)
    {
        const Handle h = m_next++;
        m_menus[h] = std::move(items);
        return h;
    }
    void destroy(Handle h)
    {
        const auto it = m_windows.find(h);
        if (it == m_windows.end())
            return;
        for (Handle c : std::vector<Handle>(it->second.children))
            destroy(c);
        auto &siblings = it->second.parent ? m_windows[it->second.parent].children : m_topLevels;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
        m_windows.erase(h);
    }

    Window &window(Handle h) { return m_windows.at(h); }
    std::vector<MenuItem> &menuItems(Handle m) { return m_menus.at(m); }
    const std::vector<Message> &messages() const { return m_messages; }
    // Every handle a call was made with, 0 included.
    const std::vector<Handle> &handlesSeen() const { return m_seen; }
    std::uint32_t lastCommand() const { return m_lastCommand; }

    Handle findWindow(const std::wstring &className) override
    {
        for (Handle h : m_topLevels)
            if (sameNoCase(m_windows[h].cls, className))
                return h;
        return 0;
    }
    Handle findChild(Handle parent, Handle after, const std::wstring &className, const std::wstring &text) override
    {
        m_seen.push_back(parent);
        // As FindWindowExW: under no parent the top-level windows are searched.
        const std::vector<Handle> *list = &m_topLevels;
        if (parent) {
            const auto it = m_windows.find(parent);
            if (it == m_windows.end())
                return 0;
            list = &it->second.children;
        }
        auto from = list->begin();
        if (after) {
            from = std::find(list->begin(), list->end(), after);
            if (from == list->end())
                return 0;
            ++from;
        }
        for (auto i = from; i != list->end(); ++i) {
            const Window &w = m_windows[*i];
            if ((className.empty() || sameNoCase(w.cls, className)) && (text.empty() || sameNoCase(w.text, text)))
                return *i;
        }
        return 0;
    }
    bool setText(Handle h, const std::wstring &text, Delivery delivery) override
    {
        m_seen.push_back(h);
        if (!m_windows.count(h) || delivery == Delivery::Post)
            return false;
        m_windows[h].text = text;
        m_messages.push_back({L"settext", h, 0, 0, 0, delivery});
        return true;
    }
    std::wstring getText(Handle h, int bufferChars) override
    {
        m_seen.push_back(h);
        if (!m_windows.count(h) || bufferChars <= 0)
            return {};
        return m_windows[h].text.substr(0, std::size_t(bufferChars - 1));
    }
    bool mouse(Handle h, Button button, int x, int y, std::uint32_t flags, Delivery delivery) override
    {
        m_seen.push_back(h);
        if (!m_windows.count(h))
            return false;
        m_messages.push_back({button == Button::Down ? L"down" : L"up", h, x, y, flags, delivery});
        return true;
    }
    bool close(Handle h, Delivery delivery) override
    {
        m_seen.push_back(h);
        if (!m_windows.count(h))
            return false;
        m_messages.push_back({L"close", h, 0, 0, 0, delivery});
        return true;
    }
    bool isVisible(Handle h) override
    {
        m_seen.push_back(h);
        return m_windows.count(h) && m_windows[h].visible;
    }
    Handle menu(Handle h) override
    {
        m_seen.push_back(h);
        return m_windows.count(h) ? m_windows[h].menu : 0;
    }
    Handle subMenu(Handle m, int position) override
    {
        m_seen.push_back(m);
        const MenuItem *item = itemAt(m, position);
        return item ? item->submenu : 0;
    }
    std::uint32_t menuItemId(Handle m, int position) override
    {
        m_seen.push_back(m);
        const MenuItem *item = itemAt(m, position);
        return !item || item->submenu ? NoMenuItem : item->id;
    }
    std::uint32_t menuItemState(Handle m, std::uint32_t id) override
    {
        m_seen.push_back(m);
        // By command: submenus are searched too.
        if (!m_menus.count(m))
            return NoMenuItem;
        for (const MenuItem &item : m_menus[m]) {
            if (item.submenu) {
                const std::uint32_t s = menuItemState(item.submenu, id);
                if (s != NoMenuItem)
                    return s;
            } else if (item.id && item.id == id) {
                return item.state;
            }
        }
        return NoMenuItem;
    }
    bool postMenuCommand(Handle h, std::uint32_t id) override
    {
        m_seen.push_back(h);
        if (!m_windows.count(h))
            return false;
        m_lastCommand = id;
        m_messages.push_back({L"command", h, 0, 0, id, Delivery::Post});
        return true;
    }
    int comboCount(Handle h) override
    {
        m_seen.push_back(h);
        if (!m_windows.count(h))
            return -1;
        return int(m_windows[h].items.size()); // a window that is no combo box answers 0
    }
    std::wstring comboItemText(Handle h, int index) override
    {
        m_seen.push_back(h);
        if (!m_windows.count(h) || index < 0 || std::size_t(index) >= m_windows[h].items.size())
            return {};
        return m_windows[h].items[std::size_t(index)];
    }

private:
    const MenuItem *itemAt(Handle m, int position) const
    {
        const auto it = m_menus.find(m);
        if (it == m_menus.end() || position < 0 || std::size_t(position) >= it->second.size())
            return nullptr;
        return &it->second[std::size_t(position)];
    }

    Handle m_next = 0x10010;
    std::map<Handle, Window> m_windows;
    std::vector<Handle> m_topLevels;
    std::map<Handle, std::vector<MenuItem>> m_menus;
    std::vector<Message> m_messages;
    std::vector<Handle> m_seen;
    std::uint32_t m_lastCommand = 0;
};

// HKEY_CURRENT_USER as a map; key paths and names compare without regard to case.
class FakeRegistryCore : public RegistryCore
{
public:
    bool createKey(const std::wstring &key) override
    {
        m_paths.push_back(key);
        if (!findKey(key))
            m_keys.push_back({key, {}});
        return true;
    }
    bool keyExists(const std::wstring &key) override
    {
        m_paths.push_back(key);
        return findKey(key) != nullptr;
    }
    std::optional<std::wstring> readString(const std::wstring &key, const std::wstring &name) override
    {
        m_paths.push_back(key);
        const Key *k = findKey(key);
        if (!k)
            return std::nullopt;
        for (const auto &[n, v] : k->values)
            if (sameNoCase(n, name))
                return v;
        return std::nullopt;
    }
    bool writeString(const std::wstring &key, const std::wstring &name, const std::wstring &value) override
    {
        createKey(key);
        Key *k = findKey(key);
        for (auto &[n, v] : k->values)
            if (sameNoCase(n, name)) {
                v = value;
                return true;
            }
        k->values.emplace_back(name, value);
        return true;
    }
    // Every key path the adapter handed over.
    const std::vector<std::wstring> &paths() const { return m_paths; }

private:
    struct Key
    {
        std::wstring path;
        std::vector<std::pair<std::wstring, std::wstring>> values;
    };
    Key *findKey(const std::wstring &path)
    {
        for (Key &k : m_keys)
            if (sameNoCase(k.path, path))
                return &k;
        return nullptr;
    }
    std::vector<Key> m_keys;
    std::vector<std::wstring> m_paths;
};

// A process list as Toolhelp gives it; ended processes leave it.
class FakeProcessCore : public ProcessCore
{
public:
    std::vector<Process> list;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ended; // pid, exit code

    std::vector<Process> processes() override { return list; }
    bool terminate(std::uint32_t pid, std::uint32_t exitCode) override
    {
        const auto it = std::find_if(list.begin(), list.end(), [&](const Process &p) { return p.pid == pid; });
        if (it == list.end())
            return false;
        ended.emplace_back(pid, exitCode);
        list.erase(it);
        return true;
    }
};

class FakeLauncherCore : public LauncherCore
{
public:
    std::wstring file;
    std::vector<std::wstring> arguments;
    std::wstring folder;
    std::wstring refusal; // when set, the start fails with this text

    bool start(const std::wstring &f, const std::vector<std::wstring> &a, const std::wstring &d, std::wstring *error) override
    {
        file = f;
        arguments = a;
        folder = d;
        if (refusal.empty())
            return true;
        if (error)
            *error = refusal;
        return false;
    }
};

class FakeSoundCore : public SoundCore
{
public:
    std::vector<std::wstring> played;
    bool play(const std::wstring &file) override
    {
        played.push_back(file);
        return true;
    }
    void stop() override {}
};

// Hands the request function to the test, which plays the system's part.
class FakeTerminationCore : public TerminationCore
{
public:
    std::function<void()> request;
    int stops = 0;
    bool start(std::function<void()> r) override
    {
        request = std::move(r);
        return true;
    }
    void stop() override
    {
        ++stops;
        request = nullptr;
    }
};
