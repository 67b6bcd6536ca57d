// The registry core (advapi32) on the current user's registry, under the host
// log's key, and with the Win32 stand-in reading and writing the same values from
// its own process.

#include "EditorMenu.h"
#include "StandInProcess.h"
#include "Win32RegistryCore.h"
#include "Win32WindowCore.h"

#include <gtest/gtest.h>

using namespace win32test;

namespace {

const std::wstring HostLogKey = L"Software\\Lumbra_Log3";
const std::wstring EditorKey = L"Software\\Lumbra_Log3\\TfmEditNewQso";

class RegistryContract : public ::testing::Test
{
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, HostLogKey.c_str()); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, HostLogKey.c_str()); }

    Win32RegistryCore m_core;
};

} // namespace

TEST_F(RegistryContract, valuesUnderTheHostLogsKeyComeBackAsWritten)
{
    EXPECT_FALSE(m_core.keyExists(HostLogKey));
    EXPECT_FALSE(m_core.readString(HostLogKey, L"InstallPath"));

    ASSERT_TRUE(m_core.createKey(EditorKey));
    EXPECT_TRUE(m_core.keyExists(HostLogKey)); // the keys above it came with it
    EXPECT_TRUE(m_core.keyExists(L"SOFTWARE\\lumbra_log3\\tfmeditnewqso"));
    EXPECT_FALSE(m_core.readString(EditorKey, L"IfShowOmniRig"));

    const std::wstring path = L"C:\\Program Files (x86)\\Lumbra Log ☃\\";
    ASSERT_TRUE(m_core.writeString(HostLogKey, L"InstallPath", path));
    ASSERT_TRUE(m_core.writeString(EditorKey, L"IfShowOmniRig", L"-1"));
    ASSERT_TRUE(m_core.writeString(EditorKey, L"OmniRigCAT_Checked", L"True"));
    EXPECT_EQ(m_core.readString(L"software\\LUMBRA_LOG3", L"installpath"), path);
    EXPECT_EQ(m_core.readString(EditorKey, L"IfShowOmniRig"), L"-1");
    EXPECT_EQ(m_core.readString(EditorKey, L"OmniRigCAT_Checked"), L"True");
    ASSERT_TRUE(m_core.writeString(EditorKey, L"OmniRigCAT_Checked", L""));
    EXPECT_EQ(m_core.readString(EditorKey, L"OmniRigCAT_Checked"), L"");

    // Written plainly through advapi32: a REG_SZ value without its closing zero, a
    // REG_EXPAND_SZ one (read as it stands) and a number, which is no text.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, EditorKey.c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    const wchar_t unterminated[] = {L'T', L'r', L'u', L'e'};
    RegSetValueExW(key, L"Unterminated", 0, REG_SZ, reinterpret_cast<const BYTE *>(unterminated), sizeof unterminated);
    const wchar_t expandable[] = L"%TEMP%\\Lumbra\\";
    RegSetValueExW(key, L"Expandable", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE *>(expandable), sizeof expandable);
    const DWORD number = 1;
    RegSetValueExW(key, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number), sizeof number);
    RegCloseKey(key);
    EXPECT_EQ(m_core.readString(EditorKey, L"Unterminated"), L"True");
    EXPECT_EQ(m_core.readString(EditorKey, L"Expandable"), L"%TEMP%\\Lumbra\\");
    EXPECT_FALSE(m_core.readString(EditorKey, L"Number"));
}

TEST_F(RegistryContract, anotherProcessReadsAndWritesTheSameValues)
{
    // The stand-in finds its folder through InstallPath written here: the log its
    // settings name is what its selector shows.
    StandInProcess::Options options;
    options.installOption = false;
    options.logName = L"Portable";
    StandInProcess lumbra(options);
    ASSERT_TRUE(m_core.writeString(HostLogKey, L"InstallPath", lumbra.folder()));
    ASSERT_TRUE(lumbra.start());
    Win32WindowCore windows;
    const auto editor = windows.findWindow(L"TfmEditNewQso");
    EXPECT_EQ(windows.getText(windows.findChild(editor, 0, L"TcxLookupComboBox", {}), 20), L"Portable");

    // It writes its rig state when its menu switches OmniRig off.
    EXPECT_EQ(m_core.readString(EditorKey, L"OmniRigCAT_Checked"), L"True");
    windows.postMenuCommand(editor, EditorMenu::OmniRigOff);
    EXPECT_TRUE(eventually([&] { return m_core.readString(EditorKey, L"OmniRigCAT_Checked") == L"False"; }));
    EXPECT_EQ(m_core.readString(EditorKey, L"IfShowOmniRig"), L"False");
}
