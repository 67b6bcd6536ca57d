// ctygen: writes the host log's two country files from AD1C's cty.dat.
//
//   ctygen <cty.dat> <output folder>
//
// CountryDataEx.xml holds one row per DXCC entity with its PrefixList (see
// PrefixListBuilder), UniqueCalls.xml one row per exact callsign. Entities whose
// primary prefix starts with '*' are not DXCC entities and are left out with all
// their prefixes and calls, so that those calls fall to the entity around them
// (TA1 to Turkey, IT9 to Italy). A few retired entities and dated exceptions are
// added the way the host log keeps them; by the resolution rules none of them
// gives an answer today. The output depends on the input only.

#include "AdoXmlRecordset.h"
#include "CtyDat.h"
#include "PrefixListBuilder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QTextStream>

#include <algorithm>

namespace {

struct RetiredEntity
{
    const char *before; // ARRLPrefix of the entity whose calls it would take
    const char *arrlPrefix;
    const char *name;
    const char *continent;
    int cqZone;
    int ituZone;
    const char *prefixList;
    const char *status;
    const char *endDate; // nullptr: none
};

// Placed just before today's owner of their calls, so a reader that forgot the
// Status or EndDate rule would answer with them.
const RetiredEntity kRetiredEntities[] = {
    // Deleted at German unification; Y2–Y9 are Germany's today.
    {"DL", "Y2", "German Democratic Republic", "EU", 14, 28, "Y[2-9][A-Z0-9/]*", "Deleted", nullptr},
    // Retired by its end date alone; KZ5 calls are the United States' today.
    {"K", "KZ5", "Canal Zone", "NA", 7, 11, "KZ5[A-Z0-9/]*", "Active", "1979-10-01"},
};

struct DatedException
{
    const char *callsign;
    const char *arrlPrefix;
    const char *startDate; // nullptr: none
    const char *endDate;
};

// Placed just before the call's undated row (at the end when cty.dat has none),
// so that a reader misreading the dates would answer with them.
const DatedException kDatedExceptions[] = {
    // A special-event fortnight from Martinique in the past.
    {"TO2FG", "FM", "2015-07-01", "2015-07-15"},
    // One date only: such a row never applies.
    {"4U1UN", "K", "2020-01-01", nullptr},
    {"4U1ITU", "HB", nullptr, "2099-12-31"},
};

QString dateText(const char *isoDate)
{
    if (!isoDate)
        return QString();
    const QDate d = QDate::fromString(QLatin1String(isoDate), Qt::ISODate);
    Q_ASSERT(d.isValid());
    return AdoXmlRecordset::dateTimeText(QDateTime(d, QTime(0, 0)));
}

AdoXmlRecordset::Column column(const char *name, const char *type, int maxLength = 0)
{
    AdoXmlRecordset::Column c;
    c.name = QLatin1String(name);
    c.type = QLatin1String(type);
    c.maxLength = maxLength;
    return c;
}

AdoXmlRecordset::Column idColumn()
{
    AdoXmlRecordset::Column c = column("ID", "int");
    c.nullable = false;
    return c;
}

AdoXmlRecordset countryTable(const QList<CtyDat::Entity> &entities, int &retiredRows)
{
    AdoXmlRecordset table;
    table.addColumn(idColumn());
    table.addColumn(column("ARRLPrefix", "string", 10));
    table.addColumn(column("Name", "string", 50));
    table.addColumn(column("Continent", "string", 2));
    table.addColumn(column("CQZone", "int"));
    table.addColumn(column("ITUZone", "int"));
    AdoXmlRecordset::Column prefixList = column("PrefixList", "string", 536870910);
    prefixList.isLong = true;
    table.addColumn(prefixList);
    table.addColumn(column("Status", "string", 20));
    table.addColumn(column("StartDate", "dateTime"));
    table.addColumn(column("EndDate", "dateTime"));

    QList<QStringList> prefixes;
    for (const CtyDat::Entity &e : entities)
        prefixes.append(e.prefixes);
    const PrefixListBuilder builder(prefixes);

    int id = 0;
    retiredRows = 0;
    for (int i = 0; i < entities.size(); ++i) {
        const CtyDat::Entity &e = entities.at(i);
        for (const RetiredEntity &r : kRetiredEntities) {
            if (e.primaryPrefix != QLatin1String(r.before))
                continue;
            table.addRow({QString::number(++id), QLatin1String(r.arrlPrefix), QLatin1String(r.name),
                          QLatin1String(r.continent), QString::number(r.cqZone), QString::number(r.ituZone),
                          QLatin1String(r.prefixList), QLatin1String(r.status), QString(), dateText(r.endDate)});
            ++retiredRows;
        }
        table.addRow({QString::number(++id), e.primaryPrefix, e.name, e.continent, QString::number(e.cqZone),
                      QString::number(e.ituZone), builder.expression(i), QStringLiteral("Active"), QString(),
                      QString()});
    }
    return table;
}

AdoXmlRecordset exceptionTable(const QList<CtyDat::Entity> &entities, int &datedRows)
{
    AdoXmlRecordset table;
    table.addColumn(idColumn());
    table.addColumn(column("Callsign", "string", 30));
    table.addColumn(column("ARRLPrefix", "string", 10));
    table.addColumn(column("StartDate", "dateTime"));
    table.addColumn(column("EndDate", "dateTime"));

    int id = 0;
    datedRows = 0;
    auto addDated = [&](const QString &call) {
        for (const DatedException &d : kDatedExceptions) {
            if (call != QLatin1String(d.callsign))
                continue;
            table.addRow({QString::number(++id), QLatin1String(d.callsign), QLatin1String(d.arrlPrefix),
                          dateText(d.startDate), dateText(d.endDate)});
            ++datedRows;
        }
    };

    QHash<QString, QString> owner; // a call listed twice keeps its first entity
    for (const CtyDat::Entity &e : entities) {
        for (const QString &call : e.exactCalls) {
            if (owner.contains(call))
                continue;
            owner.insert(call, e.primaryPrefix);
            addDated(call);
            table.addRow({QString::number(++id), call, e.primaryPrefix, QString(), QString()});
        }
    }
    for (const DatedException &d : kDatedExceptions) {
        if (!owner.contains(QLatin1String(d.callsign))) {
            table.addRow({QString::number(++id), QLatin1String(d.callsign), QLatin1String(d.arrlPrefix),
                          dateText(d.startDate), dateText(d.endDate)});
            ++datedRows;
        }
    }
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: ctygen <cty.dat> <output folder>\n";
        return 2;
    }

    CtyDat cty;
    QString error;
    if (!cty.load(args.at(1), &error)) {
        err << "ctygen: " << error << '\n';
        return 1;
    }
    QList<CtyDat::Entity> dxcc;
    for (const CtyDat::Entity &e : cty.entities()) {
        if (e.isDxcc())
            dxcc.append(e);
    }
    for (const RetiredEntity &r : kRetiredEntities) {
        const bool found = std::any_of(dxcc.cbegin(), dxcc.cend(), [&](const CtyDat::Entity &e) {
            return e.primaryPrefix == QLatin1String(r.before);
        });
        if (!found) {
            err << "ctygen: no entity " << r.before << " to place " << r.name << " before\n";
            return 1;
        }
    }

    int retiredRows = 0;
    int datedRows = 0;
    const AdoXmlRecordset countries = countryTable(dxcc, retiredRows);
    const AdoXmlRecordset exceptions = exceptionTable(dxcc, datedRows);

    const QDir folder(args.at(2));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "ctygen: cannot create " << folder.path() << '\n';
        return 1;
    }
    if (!countries.save(folder.filePath(QStringLiteral("CountryDataEx.xml")), &error)
        || !exceptions.save(folder.filePath(QStringLiteral("UniqueCalls.xml")), &error)) {
        err << "ctygen: " << error << '\n';
        return 1;
    }

    out << "ctygen: " << cty.entities().size() << " entities read, " << cty.entities().size() - dxcc.size()
        << " of them not DXCC entities and left out\n"
        << "  CountryDataEx.xml: " << countries.rowCount() << " rows (" << retiredRows << " retired)\n"
        << "  UniqueCalls.xml: " << exceptions.rowCount() << " rows (" << datedRows << " dated)\n";
    return 0;
}
