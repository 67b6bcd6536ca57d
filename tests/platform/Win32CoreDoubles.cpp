// Stand-ins for the Win32 cores, so the Windows build's wiring (the *_win32.cpp
// files of the ports) is compiled and run here: each Win32 core hands its calls to
// a fake that the wiring test looks into.

#include "Win32CoreDoubles.h"

#include "Win32LauncherCore.h"
#include "Win32ProcessCore.h"
#include "Win32RegistryCore.h"
#include "Win32SoundCore.h"
#include "Win32TerminationCore.h"
#include "Win32WindowCore.h"

Win32CoreDoubles &Win32CoreDoubles::instance()
{
    static Win32CoreDoubles doubles;
    return doubles;
}

namespace {
Win32CoreDoubles &d()
{
    return Win32CoreDoubles::instance();
}
} // namespace

WindowCore::Handle Win32WindowCore::findWindow(const std::wstring &c) { return d().windows.findWindow(c); }
WindowCore::Handle Win32WindowCore::findChild(Handle p, Handle a, const std::wstring &c, const std::wstring &t)
{
    return d().windows.findChild(p, a, c, t);
}
bool Win32WindowCore::setText(Handle w, const std::wstring &t, Delivery v) { return d().windows.setText(w, t, v); }
std::wstring Win32WindowCore::getText(Handle w, int n) { return d().windows.getText(w, n); }
bool Win32WindowCore::mouse(Handle w, Button b, int x, int y, std::uint32_t f, Delivery v)
{
    return d().windows.mouse(w, b, x, y, f, v);
}
bool Win32WindowCore::close(Handle w, Delivery v) { return d().windows.close(w, v); }
bool Win32WindowCore::isVisible(Handle w) { return d().windows.isVisible(w); }
WindowCore::Handle Win32WindowCore::menu(Handle w) { return d().windows.menu(w); }
WindowCore::Handle Win32WindowCore::subMenu(Handle m, int p) { return d().windows.subMenu(m, p); }
std::uint32_t Win32WindowCore::menuItemId(Handle m, int p) { return d().windows.menuItemId(m, p); }
std::uint32_t Win32WindowCore::menuItemState(Handle m, std::uint32_t i) { return d().windows.menuItemState(m, i); }
bool Win32WindowCore::postMenuCommand(Handle w, std::uint32_t i) { return d().windows.postMenuCommand(w, i); }
int Win32WindowCore::comboCount(Handle w) { return d().windows.comboCount(w); }
std::wstring Win32WindowCore::comboItemText(Handle w, int i) { return d().windows.comboItemText(w, i); }

bool Win32RegistryCore::createKey(const std::wstring &k) { return d().registry.createKey(k); }
bool Win32RegistryCore::keyExists(const std::wstring &k) { return d().registry.keyExists(k); }
std::optional<std::wstring> Win32RegistryCore::readString(const std::wstring &k, const std::wstring &n)
{
    return d().registry.readString(k, n);
}
bool Win32RegistryCore::writeString(const std::wstring &k, const std::wstring &n, const std::wstring &v)
{
    return d().registry.writeString(k, n, v);
}

std::vector<ProcessCore::Process> Win32ProcessCore::processes() { return d().processes.processes(); }
bool Win32ProcessCore::terminate(std::uint32_t p, std::uint32_t c) { return d().processes.terminate(p, c); }

bool Win32LauncherCore::start(const std::wstring &f, const std::vector<std::wstring> &a, const std::wstring &w,
                              std::wstring *e)
{
    return d().launcher.start(f, a, w, e);
}

Win32SoundCore::~Win32SoundCore() = default;
bool Win32SoundCore::play(const std::wstring &f) { return d().sound.play(f); }
void Win32SoundCore::stop() {}

Win32TerminationCore::~Win32TerminationCore() { stop(); }
bool Win32TerminationCore::start(std::function<void()> r)
{
    m_started = true;
    return d().termination.start(std::move(r));
}
void Win32TerminationCore::stop()
{
    if (m_started)
        d().termination.stop();
    m_started = false;
}
