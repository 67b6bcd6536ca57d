#pragma once

#include <QDate>

// Responsibility: the main window's settings that FindCall reads, each at the
// moment of the lookup: the DXCC date interval and the confirmations to consider.
class LookupSettings
{
public:
    virtual ~LookupSettings() = default;

    // "Time interval by date for DXCC": an entity counts as worked only with a QSO
    // on or after DateTimePicker1.
    virtual bool cbDate() const = 0;
    virtual QDate DateTimePicker1() const = 0;

    // "Consider confirmations": LoTW, eQSL, Paper.
    virtual bool cbLoTWRec() const = 0;
    virtual bool cbeQSLRec() const = 0;
    virtual bool cbPaper() const = 0;
};
