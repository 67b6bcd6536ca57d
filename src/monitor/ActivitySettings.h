#pragma once

#include <QString>

// Responsibility: the main window's settings the Activity entries are drawn and
// answered by, read at the moment an entry is placed. Colours are 0x00BBGGRR.
class ActivitySettings
{
public:
    virtual ~ActivitySettings() = default;

    // Text colour of a find code's category ("New Country" … "New Call on Band or Mode").
    virtual quint32 categoryColour(int find) const = 0;
    virtual quint32 backgroundColour() const = 0;     // "Background:"
    virtual bool cbLocNew() const = 0;                // "Highlight new locator:"
    virtual quint32 newLocatorColour() const = 0;
    virtual bool cbRR73() const = 0;                  // "Backlight RR73 or 73:"
    virtual quint32 rr73Colour() const = 0;
    virtual bool cbAllCQ() const = 0;                 // "CQ backlight in All mode:"
    virtual quint32 allCqColour() const = 0;
    virtual int fontSize() const = 0;                 // "Font Size"
    virtual bool cbRepeat() const = 0;                // "Exclude worked on this band"
    virtual bool cbNew() const = 0;                   // "Show only new"
    virtual bool cbPlaySound() const = 0;             // "Play sound for New DXCC"
    virtual bool cbDXCCRec() const = 0;               // "DXCC not confirmed on this band"
    virtual bool cbautoAnswer() const = 0;            // "Only to new DXCC (mode or band)"
    virtual bool cbNewCall() const = 0;               // "New Call" (auto-capture)
    virtual bool cbNewLotw() const = 0;               // "LoTW" (auto-capture)
    virtual bool cbeQSLNew() const = 0;               // "eQSLcc" (auto-capture)
    virtual QString edcall() const = 0;               // the main window's "Callsign:"
};
