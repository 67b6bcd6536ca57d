#pragma once

// Responsibility: the main window's settings the transfers into the host log's
// editor read, at the moment they need them.
class TransferSettings
{
public:
    virtual ~TransferSettings() = default;
    virtual bool cbFreq() const = 0;          // "Freq from WSJT-X (JTDX)"
    virtual int freqFormatIndex() const = 0;  // "Format freq from", -1 when none
    virtual bool cbLoc() const = 0;           // "Check the locator in the log"
    virtual bool cbSWL() const = 0;           // "SWL"
    virtual bool cbdxMemo() const = 0;        // "WKD to Memo"
};
