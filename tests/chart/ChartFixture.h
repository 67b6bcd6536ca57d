#pragma once

#include "HostLogStore.h"
#include "QsoRecord.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <atomic>

// A log database with two logs for the charts: "Main" (LOG1) holds 10 FT8 and 5
// FT4 QSOs, on 14 (7), 7 (4), 21 (3) and 28 (1) MHz, from EU (8), NA (4), AS (2) and
// one without a continent; "Portable" (LOG3) holds 3 CW QSOs from OC. The test's
// own connection to it stands for the log lookups' one.
class ChartFixture
{
public:
    ChartFixture()
        : m_store(name("store"))
    {
        m_ok = m_store.open(m_root.filePath(QStringLiteral("logs.mdb")))
            && m_store.addLog(QStringLiteral("Main"), QStringLiteral("LOG1"), QStringLiteral("DL1ORV"))
            && m_store.addLog(QStringLiteral("Portable"), QStringLiteral("LOG3"), QStringLiteral("DL1ORV/P"));
        const struct
        {
            const char *mode, *band, *continent;
            int times;
        } qsos[] = {
            {"FT8", "14", "EU", 4}, {"FT8", "14", "NA", 2}, {"FT8", "7", "EU", 3}, {"FT8", "7", "AS", 1},
            {"FT4", "14", "NA", 1}, {"FT4", "21", "EU", 1}, {"FT4", "21", "NA", 1}, {"FT4", "21", "AS", 1},
            {"FT4", "28", "", 1},
        };
        int n = 0;
        for (const auto &q : qsos)
            for (int i = 0; i < q.times; ++i)
                m_ok = m_ok && add(QStringLiteral("LOG1"), q.mode, q.band, q.continent, ++n);
        for (int i = 0; i < 3; ++i)
            m_ok = m_ok && add(QStringLiteral("LOG3"), "CW", "7", "OC", ++n);
    }

    bool ok() const { return m_ok; }
    QString error() const { return m_store.lastError(); }
    QSqlDatabase database() const { return m_store.database(); }

    bool add(const QString &table, const char *mode, const char *band, const char *continent, int n)
    {
        QsoRecord r;
        r.callSign = QStringLiteral("K%1ABC").arg(n % 10);
        r.qsoDate = QDate(2025, 1, 1);
        r.qsoTime = QTime(0, 0).addSecs(n * 60);
        r.qsoMode = QLatin1String(mode);
        r.digiBand = QLatin1String(band);
        r.continent = QLatin1String(continent);
        return m_store.insertQso(table, r) > 0;
    }

private:
    static QString name(const char *what)
    {
        static std::atomic<int> count{0};
        return QStringLiteral("chart-fixture-%1-%2").arg(QLatin1String(what)).arg(++count);
    }

    QTemporaryDir m_root;
    HostLogStore m_store;
    bool m_ok = false;
};
