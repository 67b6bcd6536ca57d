#include "HostLogFolder.h"

#include "RigRegistryValues.h"

#include <windows.h>

namespace {
constexpr const wchar_t *Section = L"EditNewQso";

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring escaped(const std::wstring &text)
{
    std::wstring out;
    for (wchar_t c : text) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'\t': out += L"\\t"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        default: out += c;
        }
    }
    return out;
}
} // namespace

HostLogFolder::HostLogFolder(std::wstring path)
    : m_path(std::move(path))
{
    if (!m_path.empty() && m_path.back() != L'\\' && m_path.back() != L'/')
        m_path += L'\\';
}

std::wstring HostLogFolder::fromRegistry()
{
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Lumbra_Log3", L"InstallPath", RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes)
        != ERROR_SUCCESS)
        return {};
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = DWORD(text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Lumbra_Log3", L"InstallPath", RRF_RT_REG_SZ, nullptr, text.data(),
                     &bytes)
        != ERROR_SUCCESS)
        return {};
    text.resize(wcslen(text.c_str()));
    return text;
}

std::wstring HostLogFolder::value(const wchar_t *key) const
{
    wchar_t buffer[512] = {};
    GetPrivateProfileStringW(Section, key, L"", buffer, DWORD(std::size(buffer)), iniPath().c_str());
    return buffer;
}

void HostLogFolder::setValue(const wchar_t *key, const std::wstring &text) const
{
    WritePrivateProfileStringW(Section, key, text.c_str(), iniPath().c_str());
}

std::wstring HostLogFolder::logName() const
{
    return value(L"LogName");
}

void HostLogFolder::setLogName(const std::wstring &name) const
{
    setValue(L"LogName", name);
}

bool HostLogFolder::standardInterface() const
{
    return RigRegistryValues::parseBool(value(L"StandardInterface")).value_or(false);
}

void HostLogFolder::setStandardInterface(bool standard) const
{
    setValue(L"StandardInterface", standard ? L"True" : L"False");
}

bool HostLogFolder::appendSavedQso(const std::vector<std::wstring> &texts) const
{
    std::wstring line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            line += L'\t';
        line += escaped(texts[i]);
    }
    const std::string bytes = utf8(line) + "\r\n";
    HANDLE file = CreateFileW(savedQsosPath().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return ok;
}
