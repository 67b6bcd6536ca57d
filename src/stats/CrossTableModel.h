#pragma once

#include <QAbstractTableModel>

class CrossTable;

// Responsibility: the cross table of the last run as the grid shows it: the rows
// the filter lets through, one column per entry key, description and band, the
// band columns centred; no rows while the result sets are closed.
class CrossTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CrossTableModel(QObject *parent = nullptr);

    // The table shown from now on (nullptr: none); call again after its rows or
    // its filter changed.
    void reset(const CrossTable *table);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const CrossTable *m_table = nullptr;
};
