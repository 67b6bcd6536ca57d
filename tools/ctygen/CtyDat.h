#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Responsibility: reads AD1C's country file cty.dat into its entities, in file
// order, each with its prefixes and exact callsigns, overrides taken off.
//
// An entity is a header line
//   Name: CQ: ITU: Cont: Lat: Long: UTCoffset: PrimaryPrefix:
// followed by indented lines of comma-separated prefixes, ending with ';'.
// "=CALL" is an exact callsign. A prefix or call may carry overrides for its own
// zones, position, continent or offset — (cq) [itu] <lat/long> {cont} ~offset~ —
// which this program does not use. A primary prefix starting with '*' marks an
// entity that is not a DXCC entity (a separate area for contests only).
class CtyDat
{
public:
    struct Entity
    {
        QString name;
        int cqZone = 0;
        int ituZone = 0;
        QString continent;
        QString primaryPrefix;
        QStringList prefixes;   // file order
        QStringList exactCalls; // file order, without '='
        bool isDxcc() const { return !primaryPrefix.startsWith(QLatin1Char('*')); }
    };

    bool load(const QString &path, QString *error);
    bool read(const QByteArray &text, QString *error);

    const QList<Entity> &entities() const { return m_entities; }

private:
    QList<Entity> m_entities;
};
