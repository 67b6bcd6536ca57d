#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Responsibility: the cross table of a run as the window shows it: the entry key,
// the entry's description and one cell per band for every entry of the award, and
// the filter on the entry key that the filter box sets.
//
// A cell holds "Wkd", "Wkd.", "Cfm", "Cfm.", "Auto" or " ", or no value (a null
// QVariant) for a band without QSOs of the entry.
class CrossTable
{
public:
    CrossTable() = default;
    CrossTable(const QStringList &bands, QList<QVariantList> rows);

    // "AKey", "Description", then the bands in the order of the band list.
    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    // Every row of the result, whatever the filter.
    const QList<QVariantList> &rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }

    // Rows whose entry key begins with the text (blanks around it removed, compared
    // without regard to case); an empty text shows every row. The text is taken as
    // it stands: "%", "_" and quotes are characters of a key like any other.
    void setFilter(const QString &text);
    QString filter() const { return m_filter; }
    // The rows shown, as indexes into rows().
    const QList<int> &visibleRows() const { return m_visible; }

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
    QString m_filter;
    QList<int> m_visible;
};

// One row of the summary per band.
struct SummaryRow
{
    QString DigiBand;
    qint64 CountQSO = 0; // entries worked on the band
    qint64 TotalCfm = 0; // of them, confirmed or credited

    friend bool operator==(const SummaryRow &, const SummaryRow &) = default;
};
