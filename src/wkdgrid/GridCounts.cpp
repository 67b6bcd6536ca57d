#include "GridCounts.h"

QString GridCounts::caption(const QString &mode) const
{
    return QStringLiteral("Worked locator grids (AA/AA00) ") + mode + QStringLiteral(" = ")
        + QString::number(WkdFieldCount) + QLatin1Char('/') + QString::number(WkdSquareCount)
        + QStringLiteral("     Confirmed") + QLatin1Char(' ') + QString::number(CfmFieldCount) + QLatin1Char('/')
        + QString::number(CfmSquareCount);
}
