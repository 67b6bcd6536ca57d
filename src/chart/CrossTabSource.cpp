#include "CrossTabSource.h"

CrossTabSource::CrossTabSource(const LogTableView &view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
}

void CrossTabSource::setActive(bool active)
{
    m_active = active;
    // Switching on reads the view afresh, also when it was on already.
    m_slices = active ? m_view.counts(m_grouping) : QList<ValueCount>();
    emit refilled();
}

void CrossTabSource::setGrouping(ChartGrouping grouping)
{
    setActive(false);
    m_grouping = grouping;
    setActive(true);
}
