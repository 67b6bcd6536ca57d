#include "RigRegistryValues.h"

#include <windows.h>

#include <cwctype>
#include <vector>

namespace {

std::wstring readText(const wchar_t *name)
{
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, RigRegistryValues::Key, name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes)
        != ERROR_SUCCESS)
        return {};
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = DWORD(text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, RigRegistryValues::Key, name, RRF_RT_REG_SZ, nullptr, text.data(), &bytes)
        != ERROR_SUCCESS)
        return {};
    return text.data();
}

bool sameNoCase(const std::wstring &a, const wchar_t *b)
{
    const std::wstring other(b);
    if (a.size() != other.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(other[i]))
            return false;
    return true;
}

} // namespace

RigRegistryValues::RigRegistryValues()
{
    m_catOn = parseBool(readText(CatChecked)).value_or(false);
    m_showOmniRig = parseBool(readText(ShowOmniRig)).value_or(false);
}

std::optional<bool> RigRegistryValues::parseBool(const std::wstring &text)
{
    std::wstring t = text;
    while (!t.empty() && std::iswspace(t.back()))
        t.pop_back();
    while (!t.empty() && std::iswspace(t.front()))
        t.erase(0, 1);
    if (sameNoCase(t, L"True"))
        return true;
    if (sameNoCase(t, L"False"))
        return false;
    if (t.empty())
        return std::nullopt;
    std::size_t used = 0;
    try {
        const long long n = std::stoll(t, &used);
        if (used == t.size())
            return n != 0;
    } catch (...) {
    }
    return std::nullopt;
}

void RigRegistryValues::write(const wchar_t *name, bool value)
{
    const wchar_t *text = value ? L"True" : L"False";
    RegSetKeyValueW(HKEY_CURRENT_USER, Key, name, REG_SZ, text, DWORD((wcslen(text) + 1) * sizeof(wchar_t)));
}

void RigRegistryValues::setCatOn(bool on)
{
    if (on == m_catOn)
        return;
    m_catOn = on;
    write(CatChecked, m_catOn);
    if (!on && m_showOmniRig) {
        m_showOmniRig = false;
        write(ShowOmniRig, false);
    }
}

void RigRegistryValues::confirmSetup(bool useOmniRig)
{
    // The set-up writes its settings whole, changed or not.
    m_showOmniRig = useOmniRig;
    write(ShowOmniRig, m_showOmniRig);
    if (useOmniRig && !m_catOn) {
        m_catOn = true;
        write(CatChecked, true);
    }
}
