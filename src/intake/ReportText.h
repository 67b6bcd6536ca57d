#pragma once

#include <QString>

// The decoder's signal report as the host log expects it: a short report gets a
// leading zero (-5 becomes -05, 5 becomes 05); others stay as they are.
QString LeadingZeroReport(const QString &report);
