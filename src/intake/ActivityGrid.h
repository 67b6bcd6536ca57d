#pragma once

#include <QString>

// Responsibility: the Activity window as the datagram handling sees it: whether it
// is on screen, its pop-up menu's modes, and its entries.
class ActivityGrid
{
public:
    virtual ~ActivityGrid() = default;
    // Removes every Activity entry and its raw decode.
    virtual void ClearGrid() = 0;
    // Hides the pop-up menu's "CQ only" and "All" items (the decoder has gone).
    virtual void hideMenuModes() = 0;

    virtual bool isShowing() const = 0;
    // The menu's checked items: the two modes, and the user lists to consult.
    virtual bool cqOnlyChecked() const = 0;
    virtual bool allChecked() const = 0;
    virtual bool lotwUsersChecked() const = 0;
    virtual bool eqslUsersChecked() const = 0;
    // Places an entry (its display text, the find code of its callsign, 1 for a CQ
    // with a new locator) in the next cell, with the state's raw decode and flags.
    virtual void SaveStringGrid(const QString &call, int find, int locnew) = 0;
};
