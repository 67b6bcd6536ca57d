#pragma once

#include <optional>
#include <string>

// Responsibility: the current user's registry as the registry port needs it, in
// plain C++: keys by their backslash path below HKEY_CURRENT_USER, text values
// by name. Paths and names compare without regard to letter case.
class RegistryCore
{
public:
    virtual ~RegistryCore() = default;

    // Opens the key, creating it (and the keys above it) when missing.
    virtual bool createKey(const std::wstring &key) = 0;
    virtual bool keyExists(const std::wstring &key) = 0;
    // A text value (REG_SZ or REG_EXPAND_SZ, not expanded); nothing when the key or
    // the value is missing or holds something else than text.
    virtual std::optional<std::wstring> readString(const std::wstring &key, const std::wstring &name) = 0;
    // Writes a REG_SZ value, creating the key when missing.
    virtual bool writeString(const std::wstring &key, const std::wstring &name, const std::wstring &value) = 0;
};
