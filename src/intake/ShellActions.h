#pragma once

// Responsibility: what the main window does when the decoder announces Close.
class ShellActions
{
public:
    virtual ~ShellActions() = default;
    // Gives radio control back to the host log.
    virtual void OmniRigRestore() = 0;
    // Starts the timer that closes the program while the closing flag stays set.
    virtual void startCloseTimer() = 0;
    // Hides the transfer switch tbConnect.
    virtual void hideConnectButton() = 0;
};
