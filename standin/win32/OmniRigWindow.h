#pragma once

#include "HostWindow.h"

// Responsibility: the host log's rig window (TfmOmniRig): the rig's frequency and
// mode; closing it only hides it.
class OmniRigWindow : public HostWindow
{
public:
    OmniRigWindow();

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
};
