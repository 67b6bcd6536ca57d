#include "SummaryModel.h"

SummaryModel::SummaryModel(Kind kind, QObject *parent)
    : QAbstractTableModel(parent)
    , m_kind(kind)
{
}

void SummaryModel::reset(const QList<SummaryRow> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int SummaryModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_kind == Kind::Footer ? 1 : int(m_rows.size());
}

int SummaryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant SummaryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (m_kind == Kind::Footer) {
        if (index.column() == 0)
            return {};
        qint64 sum = 0;
        for (const SummaryRow &r : m_rows)
            sum += index.column() == 1 ? r.CountQSO : r.TotalCfm;
        return sum;
    }
    const SummaryRow &r = m_rows.at(index.row());
    switch (index.column()) {
    case 0:
        return r.DigiBand;
    case 1:
        return r.CountQSO;
    default:
        return r.TotalCfm;
    }
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    static const char *const titles[] = {"Band", "Wkd", "Cfm"};
    return section >= 0 && section < 3 ? QString::fromLatin1(titles[section]) : QString();
}
