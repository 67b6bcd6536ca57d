#include "ReportText.h"

QString LeadingZeroReport(const QString &report)
{
    QString r = report;
    if (r.size() < 3) {
        if (r.contains(QLatin1Char('-')))
            r.insert(1, QLatin1Char('0'));
        if (r.size() == 1)
            r.prepend(QLatin1Char('0'));
    }
    return r;
}
