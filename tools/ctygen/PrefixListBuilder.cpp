#include "PrefixListBuilder.h"

#include <QSet>

#include <algorithm>

PrefixListBuilder::PrefixListBuilder(const QList<QStringList> &prefixesByEntity)
    : m_prefixes(prefixesByEntity)
{
    for (int e = 0; e < m_prefixes.size(); ++e) {
        for (const QString &p : m_prefixes.at(e)) {
            if (!m_owner.contains(p))
                m_owner.insert(p, e);
        }
    }
    m_sorted = m_owner.keys();
    std::sort(m_sorted.begin(), m_sorted.end());
}

bool PrefixListBuilder::addsNothing(const QString &prefix, int entity) const
{
    for (qsizetype length = prefix.size() - 1; length > 0; --length) {
        const int o = owner(prefix.left(length));
        if (o >= 0)
            return o == entity;
    }
    return false;
}

QStringList PrefixListBuilder::otherEntitiesRests(const QString &prefix, int entity) const
{
    QStringList rests;
    auto it = std::upper_bound(m_sorted.cbegin(), m_sorted.cend(), prefix);
    for (; it != m_sorted.cend() && it->startsWith(prefix); ++it) {
        if (owner(*it) == entity)
            continue;
        const QString rest = it->mid(prefix.size());
        // Sorted, so a rest that begins with an earlier kept rest follows it; the
        // shorter one already shuts it out.
        if (!rests.isEmpty() && rest.startsWith(rests.last()))
            continue;
        rests.append(rest);
    }
    return rests;
}

QString PrefixListBuilder::expression(int entity) const
{
    QStringList alternatives;
    QSet<QString> seen;
    for (const QString &p : m_prefixes.at(entity)) {
        if (owner(p) != entity || seen.contains(p) || addsNothing(p, entity))
            continue;
        seen.insert(p);
        const QStringList rests = otherEntitiesRests(p, entity);
        QString alternative = p;
        if (!rests.isEmpty())
            alternative += QLatin1String("(?!") + rests.join(QLatin1Char('|')) + QLatin1Char(')');
        alternative += QLatin1String("[A-Z0-9/]*");
        alternatives.append(alternative);
    }
    if (alternatives.isEmpty())
        return QStringLiteral("(?!)");
    return alternatives.join(QLatin1Char('|'));
}
