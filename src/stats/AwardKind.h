#pragma once

#include <QString>

// Responsibility: what kind of award a description names, which decides how the
// continent list filters it.
enum class AwardKind {
    Dxcc,  // the description holds "DXCC": entries carry their continent (Diplom.BKey)
    Iota,  // otherwise "IOTA": entry keys begin with their continent ("EU-005")
    Plain, // any other: continents do not apply
};

// The exact, case-sensitive words decide; "DXCC" wins over "IOTA".
inline AwardKind awardKindOf(const QString &description)
{
    if (description.contains(QLatin1String("DXCC")))
        return AwardKind::Dxcc;
    if (description.contains(QLatin1String("IOTA")))
        return AwardKind::Iota;
    return AwardKind::Plain;
}

inline bool continentsApply(AwardKind kind)
{
    return kind != AwardKind::Plain;
}
