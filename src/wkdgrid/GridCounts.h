#pragma once

#include <QString>

// Responsibility: the map's four numbers (distinct worked and confirmed fields and
// squares in the mode) and the window caption that shows them.
struct GridCounts
{
    int WkdFieldCount = 0;
    int WkdSquareCount = 0;
    int CfmFieldCount = 0;
    int CfmSquareCount = 0;

    // "Worked locator grids (AA/AA00) FT8 = 212/1043     Confirmed 187/812"
    QString caption(const QString &mode) const;

    friend bool operator==(const GridCounts &, const GridCounts &) = default;
};
