#pragma once

#include "QsoRecord.h"

#include <QJsonObject>

// Responsibility: a saved QSO row as the stand-in's inspection commands show it:
// one JSON object with every column of the record under its field name.
class QsoJson
{
public:
    // Dates as yyyy-MM-dd, times as HH:mm:ss (UTC), Yes/No columns as booleans.
    static QJsonObject toJson(const QsoRecord &qso);
};
