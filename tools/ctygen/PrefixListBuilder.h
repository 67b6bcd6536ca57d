#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Responsibility: writes each entity's PrefixList, the expression with which the
// host log tells the entity of a callsign by its longest listed prefix.
//
// The host log goes through the entities in file order and takes the first whose
// expression, searched unanchored in the text, finds as its FIRST match (leftmost,
// alternatives in order, greedy) the whole text. The expression of entity E is one
// alternative per prefix p of E:
//
//     p(?!r1|r2|…)[A-Z0-9/]*
//
// where the r are the rests of the longer prefixes of OTHER entities that begin
// with p (prefix "K", other entity's "KH6": r = "H6"). Every alternative either
// fails or takes every callsign character that follows, so when one matches at the
// first character its match ends at the end of any callsign text: the first match
// is the whole text exactly when some alternative matches at the start, whatever
// the order of the alternatives. And an alternative p matches at the start exactly
// when the text begins with p and with no longer prefix of another entity, i.e.
// when the text's longest listed prefix is E's (p itself or a longer one of E's).
// So E's expression accepts a text exactly when its longest prefix is E's, and no
// two expressions accept the same text: file order does not matter.
//
// Prefixes that add nothing are left out: p is dropped when its longest shorter
// listed prefix is E's too (cty.dat lists "VE2" beside "VE" only to give it other
// zones). An entity with no prefix of its own (known only by exact calls, which go
// to the exception table) gets "(?!)", which matches nothing.
//
// Prefixes must consist of A–Z, 0–9 and '/', none of which needs escaping.
class PrefixListBuilder
{
public:
    // The prefixes of each entity in file order; a prefix listed by two entities
    // belongs to the first.
    explicit PrefixListBuilder(const QList<QStringList> &prefixesByEntity);

    QString expression(int entity) const;

    // Owner of a listed prefix, -1 when not listed.
    int owner(const QString &prefix) const { return m_owner.value(prefix, -1); }

private:
    bool addsNothing(const QString &prefix, int entity) const;
    QStringList otherEntitiesRests(const QString &prefix, int entity) const;

    QList<QStringList> m_prefixes;
    QHash<QString, int> m_owner;
    QStringList m_sorted; // every listed prefix, sorted, for finding the longer ones
};
