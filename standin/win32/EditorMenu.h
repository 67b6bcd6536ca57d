#pragma once

#include <windows.h>

// Responsibility: the new-QSO editor's menu bar, item for item at the positions
// the host log has them (separators take a position), and the command
// identifiers of the items the stand-in acts on.
//
// Fixed positions, counted from 0: Settings is menu 1; 1 > 0 > 7 > 1 "OmniRig on"
// and 1 > 0 > 7 > 2 "OmniRig off" (radio items, one checked), 1 > 6 "Global
// set-up", 1 > 25 "Standard interface" (checked: the standard layout).
class EditorMenu
{
public:
    enum Command : unsigned {
        NewQso = 1001,
        SaveQso,
        EditLastQso,
        CloseEditor,
        RigWindow,
        OmniRigOn,
        OmniRigOff,
        GlobalSetup,
        StandardInterface,
        // Items whose work the stand-in leaves out take identifiers from here on.
        FirstOther = 1100,
        // The buttons of the editor's save bar and of the set-up's tool bars.
        SaveButton = 1200,
        ClearButton,
        EditLastButton,
        ConfirmButton,
        CancelButton,
    };

    static HMENU create(bool standardInterface, bool omniRigOn);

    static void setOmniRig(HMENU bar, bool on);
    static void setStandardInterface(HMENU bar, bool standard);
};
