#pragma once

#include "HostWindow.h"

#include <string>

class LumbraStandIn;

// Responsibility: the host log's editor of a saved QSO (TfmEditQso): while it is
// open the new-QSO editor is not the one being filled. Closing it destroys it.
class ExistingQsoWindow : public HostWindow
{
public:
    ExistingQsoWindow(LumbraStandIn &program, const std::wstring &lastQso);

protected:
    void destroyed() override;

private:
    LumbraStandIn &m_program;
};
