#pragma once

// Responsibility: the main window's settings that the datagram handling reads,
// each at the moment it is needed (the user may change them at any time).
class IntakeSettings
{
public:
    virtual ~IntakeSettings() = default;
    virtual bool rebroadcastChecked() const = 0;       // "Rebroadcast UDP"
    virtual bool jtAlertUdpChecked() const = 0;        // "JTAlert UDP"
    virtual bool omniRigChecked() const = 0;           // "Control OmniRig"
    virtual bool closeWithDecoderChecked() const = 0;  // "Close the program with WSJT-X(JTDX)"
    virtual int freqFormatIndex() const = 0;           // "Format freq from", -1 when none
};
