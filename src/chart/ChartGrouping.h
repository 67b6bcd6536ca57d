#pragma once

#include <QString>

// Responsibility: the three ways the charts divide the log, as the radio group
// offers them (its item index), and the log column each one counts by.
enum class ChartGrouping : int {
    Mode = 0,
    Band = 1,
    Continent = 2,
};

inline constexpr int ChartGroupingCount = 3;

inline QString groupingCaption(ChartGrouping g)
{
    switch (g) {
    case ChartGrouping::Mode:
        return QStringLiteral("Mode");
    case ChartGrouping::Band:
        return QStringLiteral("Band");
    case ChartGrouping::Continent:
        return QStringLiteral("Continent");
    }
    return {};
}

// The log column used as both the label and the value field.
inline QString groupingColumn(ChartGrouping g)
{
    switch (g) {
    case ChartGrouping::Mode:
        return QStringLiteral("QSOMode");
    case ChartGrouping::Band:
        return QStringLiteral("DigiBand");
    case ChartGrouping::Continent:
        return QStringLiteral("Continent");
    }
    return {};
}
