#include "ModeTiming.h"

std::optional<ModeTiming> ModeTiming::of(const QString &mode)
{
    // FT8: 15 s periods, the first decodes 11.8 s in (WSJT-X decodes early, then
    // again at 13.5 and 14.7 s), 12.64 s on the air. FT4: 7.5 s periods, 5.04 s
    // on the air, decoded once soon after.
    if (mode.compare(QLatin1String("FT8"), Qt::CaseInsensitive) == 0)
        return ModeTiming{QStringLiteral("FT8"), QStringLiteral("~"), 15000, 11800, 12640};
    if (mode.compare(QLatin1String("FT4"), Qt::CaseInsensitive) == 0)
        return ModeTiming{QStringLiteral("FT4"), QStringLiteral("+"), 7500, 6000, 5040};
    return std::nullopt;
}
