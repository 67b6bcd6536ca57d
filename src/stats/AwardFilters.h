#pragma once

#include <QStringList>

// Responsibility: what the statistics window's filters hold at the moment a run is
// asked for: the modes and continents checked (in list order) and the kinds of
// confirmation that count.
struct AwardFilters
{
    QStringList modes;      // clbMode, checked items in list order
    QStringList continents; // clbContinent, checked items in list order
    bool cbPaper = true;    // "CFM with QSL card"
    bool cbeQSL = true;     // "CFM with eQSL.cc"
    bool cbLoTW = true;     // "CFM with LoTW"
};
