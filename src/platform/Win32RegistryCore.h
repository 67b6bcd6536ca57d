#pragma once

#include "RegistryCore.h"

// Responsibility: HKEY_CURRENT_USER through advapi32. Built only for Windows.
class Win32RegistryCore final : public RegistryCore
{
public:
    bool createKey(const std::wstring &key) override;
    bool keyExists(const std::wstring &key) override;
    std::optional<std::wstring> readString(const std::wstring &key, const std::wstring &name) override;
    bool writeString(const std::wstring &key, const std::wstring &name, const std::wstring &value) override;
};
