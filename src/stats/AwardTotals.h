#pragma once

#include <QString>

class CrossTable;

// Responsibility: the totals under the cross table: how many of the listed entries
// are worked and how many confirmed, each entry counted once.
//
// The rows are walked in order with the key of the last row counted (pole): a row
// with that same key (an entry listed twice, under two descriptions) is skipped. A
// row counts as worked when any of its columns holds "Wkd", "Wkd.", "Cfm" or
// "Cfm.", as confirmed when any holds "Cfm" or "Cfm."; "Auto" and blank cells
// count for neither. Every count starts afresh, with no key. The filter of the
// cross table does not enter: the totals are of the whole result.
class AwardTotals
{
public:
    void count(const CrossTable &table);

    int listed() const { return m_listed; }
    int worked() const { return m_worked; }
    int confirmed() const { return m_confirmed; }
    // The entry key of the last row counted.
    const QString &pole() const { return m_pole; }

private:
    int m_listed = 0;
    int m_worked = 0;
    int m_confirmed = 0;
    QString m_pole;
};
