#pragma once

// Responsibility: the parts of the Activity window that the datagram handling
// touches outside a Decode.
class ActivityGrid
{
public:
    virtual ~ActivityGrid() = default;
    // Removes every Activity entry and its raw decode.
    virtual void ClearGrid() = 0;
    // Hides the pop-up menu's "CQ only" and "All" items (the decoder has gone).
    virtual void hideMenuModes() = 0;
};
