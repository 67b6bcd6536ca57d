#pragma once

#include <QString>

#include <memory>

class InstallFolder;

// Responsibility: the entity of a callsign for a saved QSO: its prefix and
// continent from the host log's country files, found as the logging companion
// finds them, so both sides agree on every DXCCPrefix.
class EntityLookup
{
public:
    struct Entity
    {
        QString prefix;    // ARRLPrefix; empty: no entity
        QString continent; // the entity row's Continent
    };

    EntityLookup();
    ~EntityLookup();

    // Loads db/CountryDataEx.xml and db/UniqueCalls.xml; false (and no entity for
    // any callsign) when they cannot be read.
    bool load(const InstallFolder &folder);
    QString lastError() const { return m_error; }

    Entity find(const QString &call) const;

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
    QString m_error;
};
