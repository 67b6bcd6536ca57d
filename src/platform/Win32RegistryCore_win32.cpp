#include "Win32RegistryCore.h"

#include <windows.h>

#include <vector>

namespace {

// Closes the key when it goes out of scope.
class Key
{
public:
    Key() = default;
    ~Key()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    Key(const Key &) = delete;
    Key &operator=(const Key &) = delete;
    HKEY *out() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

bool create(const std::wstring &path, REGSAM access, Key &key)
{
    return RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                           key.out(), nullptr)
        == ERROR_SUCCESS;
}

bool open(const std::wstring &path, REGSAM access, Key &key)
{
    return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, key.out()) == ERROR_SUCCESS;
}

} // namespace

bool Win32RegistryCore::createKey(const std::wstring &key)
{
    Key k;
    return create(key, KEY_READ, k);
}

bool Win32RegistryCore::keyExists(const std::wstring &key)
{
    Key k;
    return open(key, KEY_READ, k);
}

std::optional<std::wstring> Win32RegistryCore::readString(const std::wstring &key, const std::wstring &name)
{
    Key k;
    if (!open(key, KEY_QUERY_VALUE, k))
        return std::nullopt;
    // The value may change between asking its size and reading it: ask again then.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD type = 0;
        DWORD bytes = 0;
        LSTATUS status = RegQueryValueExW(k.get(), name.c_str(), nullptr, &type, nullptr, &bytes);
        if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
            return std::nullopt;
        std::vector<wchar_t> data(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = RegQueryValueExW(k.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE *>(data.data()), &got);
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
            return std::nullopt;
        // Stored texts need not end in a zero, and may hold one before their end.
        std::wstring text(data.data(), got / sizeof(wchar_t));
        if (const auto nul = text.find(L'\0'); nul != std::wstring::npos)
            text.resize(nul);
        return text;
    }
    return std::nullopt;
}

bool Win32RegistryCore::writeString(const std::wstring &key, const std::wstring &name, const std::wstring &value)
{
    Key k;
    if (!create(key, KEY_SET_VALUE, k))
        return false;
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(k.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()), bytes)
        == ERROR_SUCCESS;
}
