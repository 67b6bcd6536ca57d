#pragma once

#include "HostWindow.h"
#include "PageControl.h"
#include "ToolBar.h"

#include <memory>
#include <vector>

class LumbraStandIn;

// Responsibility: the host log's global set-up window (TfmGlobalSetup): pages of
// settings in a page control; the CAT page (tab 10, at the control's client point
// (60, 239)) holds the "Omni-Rig" check box after another check box. The first
// button of a page's tool bar (TsToolBar) confirms the set-up and closes the window.
class GlobalSetupWindow : public HostWindow
{
public:
    static constexpr int CatPage = 9;

    GlobalSetupWindow(LumbraStandIn &program, bool useOmniRig);

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void destroyed() override;

private:
    LumbraStandIn &m_program;
    std::unique_ptr<PageControl> m_pages;
    std::vector<std::unique_ptr<ToolBar>> m_bars;
    HWND m_omniRig = nullptr;
};
