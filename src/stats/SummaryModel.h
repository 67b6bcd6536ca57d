#pragma once

#include "CrossTable.h"

#include <QAbstractTableModel>
#include <QList>

// Responsibility: the summary per band as its grid shows it, "Band", "Wkd" and
// "Cfm", centred; or, as the grid's footer, one row with the sums of the last two.
class SummaryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Kind { Rows, Footer };
    explicit SummaryModel(Kind kind, QObject *parent = nullptr);

    void reset(const QList<SummaryRow> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Kind m_kind;
    QList<SummaryRow> m_rows;
};
