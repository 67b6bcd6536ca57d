#include "EntityLookup.h"

#include "AdoXmlRecordset.h"
#include "CountryResolver.h"
#include "InstallFolder.h"

#include <QHash>
#include <QSet>

struct EntityLookup::Tables
{
    CountryResolver resolver;
    QHash<QString, QString> continents; // by ARRLPrefix
};

EntityLookup::EntityLookup() = default;
EntityLookup::~EntityLookup() = default;

bool EntityLookup::load(const InstallFolder &folder)
{
    m_tables.reset();
    auto tables = std::make_unique<Tables>();
    if (!tables->resolver.Load(folder.path(), &m_error))
        return false;

    // The resolver gives the prefix; the continent is in the entity's row of the
    // country file. A prefix may have an older, ended row too: the entity's own
    // row is the one the resolver would accept (active, no end date).
    AdoXmlRecordset countries;
    if (!countries.load(folder.countryFilePath(), &m_error))
        return false;
    const int prefix = countries.columnIndex(QStringLiteral("ARRLPrefix"));
    const int continent = countries.columnIndex(QStringLiteral("Continent"));
    const int status = countries.columnIndex(QStringLiteral("Status"));
    const int endDate = countries.columnIndex(QStringLiteral("EndDate"));
    QSet<QString> fromCurrentRow;
    for (qsizetype row = 0; row < countries.rowCount(); ++row) {
        const QString p = countries.value(row, prefix);
        if (p.isEmpty() || fromCurrentRow.contains(p))
            continue;
        const bool current = countries.value(row, status) == QLatin1String("Active")
            && countries.value(row, endDate).isEmpty();
        if (current)
            fromCurrentRow << p;
        else if (tables->continents.contains(p))
            continue;
        tables->continents.insert(p, countries.value(row, continent));
    }
    m_tables = std::move(tables);
    m_error.clear();
    return true;
}

EntityLookup::Entity EntityLookup::find(const QString &call) const
{
    if (!m_tables || call.isEmpty())
        return {};
    QString dxcc;
    if (!m_tables->resolver.FindCountry(call, dxcc))
        return {};
    return {dxcc, m_tables->continents.value(dxcc)};
}
