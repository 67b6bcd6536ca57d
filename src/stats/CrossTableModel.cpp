#include "CrossTableModel.h"

#include "CrossTable.h"

CrossTableModel::CrossTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void CrossTableModel::reset(const CrossTable *table)
{
    beginResetModel();
    m_table = table;
    endResetModel();
}

int CrossTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_table ? 0 : int(m_table->visibleRows().size());
}

int CrossTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_table ? 0 : m_table->columnCount();
}

QVariant CrossTableModel::data(const QModelIndex &index, int role) const
{
    if (!m_table || !index.isValid())
        return {};
    if (role == Qt::DisplayRole) {
        const int row = m_table->visibleRows().at(index.row());
        return m_table->rows().at(row).value(index.column());
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() >= 2 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant CrossTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_table || orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return m_table->columns().value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    return {};
}
