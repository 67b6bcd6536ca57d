#include "LumbraStandIn.h"

#include "EditorWindow.h"
#include "ExistingQsoWindow.h"
#include "GlobalSetupWindow.h"
#include "OmniRigWindow.h"
#include "WindowClasses.h"

#include <algorithm>

namespace {
const std::vector<std::wstring> Modes{L"FT8", L"FT4", L"MSK144", L"CW", L"SSB", L"RTTY"};
} // namespace

LumbraStandIn::LumbraStandIn(Options options)
    : m_options(std::move(options))
{
    m_log = m_options.folder.logName();
    auto &logs = m_options.logs;
    if (m_log.empty())
        m_log = logs.empty() ? L"Main" : logs.front(); // a log that names none opens the first log
    if (std::find(logs.begin(), logs.end(), m_log) == logs.end())
        logs.insert(logs.begin(), m_log);
}

LumbraStandIn::~LumbraStandIn()
{
    // The windows go before the program whose parts they call.
    m_options.quitWithEditor = false;
    m_setup.reset();
    m_existingQso.reset();
    m_editor.reset();
    m_rigWindow.reset();
}

bool LumbraStandIn::start()
{
    if (!WindowClasses::registerAll())
        return false;
    m_rigWindow = std::make_unique<OmniRigWindow>();
    m_editor = std::make_unique<EditorWindow>(*this, Modes, m_options.folder.standardInterface(), m_rig.catOn());
    m_editor->setLogs(m_options.logs, m_log);
    applyRigState();
    return true;
}

void LumbraStandIn::applyRigState()
{
    if (m_editor)
        m_editor->setOmniRig(m_rig.catOn());
    if (m_rigWindow)
        ShowWindow(m_rigWindow->hwnd(), m_rig.rigWindowWanted() ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void LumbraStandIn::saveQso()
{
    if (!m_editor)
        return;
    std::vector<std::wstring> texts{m_log};
    const std::vector<std::wstring> qso = m_editor->qsoTexts();
    texts.insert(texts.end(), qso.begin(), qso.end());
    if (m_options.folder.appendSavedQso(texts))
        m_lastQso = qso.front();
    m_editor->clearForNextQso();
}

void LumbraStandIn::switchLog(const std::wstring &name)
{
    const auto &logs = m_options.logs;
    if (name.empty() || std::find(logs.begin(), logs.end(), name) == logs.end()) {
        if (m_editor)
            m_editor->showCurrentLog(m_log);
        return;
    }
    m_log = name;
    m_options.folder.setLogName(m_log);
    if (m_editor)
        m_editor->showCurrentLog(m_log);
}

void LumbraStandIn::setCatOn(bool on)
{
    m_rig.setCatOn(on);
    applyRigState();
}

void LumbraStandIn::setStandardInterface(bool standard)
{
    m_options.folder.setStandardInterface(standard);
    if (m_editor)
        m_editor->setStandardInterface(standard);
}

void LumbraStandIn::openGlobalSetup()
{
    if (m_setup) {
        SetForegroundWindow(m_setup->hwnd());
        return;
    }
    m_setup = std::make_unique<GlobalSetupWindow>(*this, m_rig.showOmniRig());
}

void LumbraStandIn::confirmSetup(bool useOmniRig)
{
    m_rig.confirmSetup(useOmniRig);
    applyRigState();
}

void LumbraStandIn::openExistingQsoEditor()
{
    if (!m_existingQso)
        m_existingQso = std::make_unique<ExistingQsoWindow>(*this, m_lastQso);
}

void LumbraStandIn::showRigWindow()
{
    if (m_rigWindow)
        ShowWindow(m_rigWindow->hwnd(), SW_SHOWNORMAL);
}

void LumbraStandIn::editorGone()
{
    // Called from the window's last message: its object goes now, nothing of it is used after.
    m_editor.reset();
    if (m_options.quitWithEditor)
        PostQuitMessage(0);
}

void LumbraStandIn::setupGone()
{
    m_setup.reset();
}

void LumbraStandIn::existingQsoEditorGone()
{
    m_existingQso.reset();
}
