#pragma once

#include "UserLists.h"

#include <QSet>
#include <QStringList>

#include <optional>

// Responsibility: the LoTW users and eQSL members lists as loaded at start, asked
// for whole-line membership regardless of letter case; an absent list holds nobody.
class MemberLists : public UserLists
{
public:
    void setLotwUsers(const std::optional<QStringList> &lines) { m_lotw = toSet(lines); }
    void setEqslMembers(const std::optional<QStringList> &lines) { m_eqsl = toSet(lines); }
    void clear()
    {
        m_lotw.clear();
        m_eqsl.clear();
    }

    bool isLotwUser(const QString &call) const override { return m_lotw.contains(call.toUpper()); }
    bool isEqslUser(const QString &call) const override { return m_eqsl.contains(call.toUpper()); }

private:
    static QSet<QString> toSet(const std::optional<QStringList> &lines)
    {
        QSet<QString> set;
        if (lines)
            for (const QString &line : *lines)
                set.insert(line.toUpper());
        return set;
    }

    QSet<QString> m_lotw;
    QSet<QString> m_eqsl;
};
