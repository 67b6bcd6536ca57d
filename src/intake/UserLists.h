#pragma once

#include <QString>

// Responsibility: membership of a callsign in the LoTW users list and the eQSL
// members list. A list that was not there holds nobody.
class UserLists
{
public:
    virtual ~UserLists() = default;
    virtual bool isLotwUser(const QString &call) const = 0;
    virtual bool isEqslUser(const QString &call) const = 0;
};
