#include "SampleHostLog.h"

#include "AdoXmlRecordset.h"
#include "CountryResolver.h"
#include "CurrentUserRegistry.h"
#include "HostLogStore.h"
#include "IniFile.h"
#include "SchemaScripts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <array>

namespace {

// Where the operators of the sample logs work: call prefixes of real entities
// with locators in them, weighted roughly as a European FT8 station hears them.
struct Area
{
    const char *prefixes;  // alternatives, separated by spaces
    bool addDigit;         // a call district digit follows the prefix
    double weight;
    const char *grids;     // four-character locators, separated by spaces
    const char *iota;      // island reference, or empty
};

const Area Areas[] = {
    {"K W N AA KB KD WA KF", true, 16, "FN42 FN31 EM12 DM79 CN87 EN52 FM18 EL29 EM48 DN70", ""},
    {"VE VA", true, 4, "FN25 EN82 DO21 CN89 FN65", ""},
    {"DL DK DJ DO DB", true, 10, "JO62 JN58 JO31 JN49 JO40", ""},
    {"G M", true, 4, "IO91 IO93 IO83 JO01", ""},
    {"2E", false, 1, "IO91 IO92", ""},
    {"F", true, 4, "JN18 JN03 IN88 JN33", ""},
    {"I IK IZ", true, 4, "JN45 JN61 JN70", ""},
    {"EA", true, 4, "IN80 JN11 IM87", ""},
    {"JA JH JR JE", true, 6, "PM95 PM85 QM06 PM74", "AS-007"},
    {"UA RA", true, 4, "KO85 LO25 KO59", ""},
    {"UA9 RA9", false, 2, "MO06 NO14 PO01", ""},
    {"VK", true, 3, "QF56 PF95 QG62 OF78", "OC-001"},
    {"ZL", true, 1, "RF70 RF80", "OC-036"},
    {"PY PU", true, 2, "GG66 GG87 GG58", ""},
    {"LU", true, 1, "GF05 FF97", ""},
    {"SP", true, 3, "KO02 JO91", ""},
    {"OK", true, 2, "JN79 JO70", ""},
    {"PA PD", true, 2, "JO21 JO22", ""},
    {"ON", true, 1, "JO20 JO10", ""},
    {"SM", true, 1, "JO89 JP80", ""},
    {"OH", true, 1, "KP20 KP11", ""},
    {"UR UT", true, 2, "KN29 KO50", ""},
    {"OE", true, 1, "JN78 JN88", ""},
    {"HB9", false, 1, "JN47 JN36", ""},
    {"HA", true, 1, "JN97 KN07", ""},
    {"YO", true, 1, "KN34 KN24", ""},
    {"LZ", true, 1, "KN22 KN12", ""},
    {"SV", true, 1, "KM18 KM17", ""},
    {"SV9", false, 0.2, "KM25", "EU-015"},
    {"EA8", false, 0.5, "IL18 IL28", "AF-004"},
    {"IS0", false, 0.2, "JM49", "EU-024"},
    {"IT9", false, 0.2, "JM68 JM78", "EU-025"},
    {"KH6", false, 0.4, "BL01 BK29", "OC-019"},
    {"KL7", false, 0.3, "BP51 BP40", ""},
    {"KP4", false, 0.3, "FK68", "NA-099"},
    {"ZS", true, 0.5, "KG33 JF96", ""},
    {"VU", true, 0.4, "MK82 NL07", ""},
    {"BY BG BH", true, 0.5, "OM89 PM01", ""},
    {"HS", true, 0.2, "OK03", ""},
    {"YB", true, 0.3, "OI33", ""},
    {"DU", true, 0.3, "PK04", "OC-042"},
    {"CE", true, 0.3, "FF46", ""},
    {"XE", true, 0.5, "DL80 EK09", ""},
    {"CO", true, 0.2, "EL83", "NA-015"},
    {"4X", true, 0.3, "KM72", ""},
    {"TA", true, 0.4, "KM69 KN41", ""},
    {"TF", true, 0.2, "HP94", "EU-021"},
    {"EI", true, 0.5, "IO63", "EU-115"},
    {"GM MM", true, 1, "IO75 IO85", "EU-005"},
    {"GW", true, 0.4, "IO81", "EU-005"},
    {"CT", true, 0.5, "IN51 IM58", ""},
    {"CT3", false, 0.1, "IM12", "AF-014"},
    {"CU", true, 0.1, "HM68", "EU-003"},
    {"LA", true, 0.6, "JO59 JP20", ""},
    {"OZ", true, 0.6, "JO55", ""},
    {"LY", true, 0.3, "KO24", ""},
    {"YL", true, 0.2, "KO26", ""},
    {"ES", true, 0.2, "KO29", ""},
    {"EW", true, 0.4, "KO33", ""},
    {"UN", true, 0.2, "MN83", ""},
    {"S5", true, 0.3, "JN76", ""},
    {"9A", true, 0.4, "JN75 JN85", ""},
    {"YU", true, 0.3, "KN04", ""},
    {"YV", true, 0.2, "FK60", ""},
    {"HK", true, 0.2, "FJ24", ""},
    {"OA", true, 0.1, "FH17", ""},
    {"CX", true, 0.1, "GF15", ""},
    {"5B", true, 0.1, "KM64", "AS-004"},
    {"9H", true, 0.1, "JM75", "EU-023"},
    {"3D2", false, 0.02, "RH91", "OC-016"},
    {"A6", true, 0.05, "LL75", ""},
    {"9M2", false, 0.05, "OJ03", ""},
    {"VP8", false, 0.01, "GD18", "SA-002"},
    {"ZD8", false, 0.01, "II22", "AF-003"},
    {"FO", true, 0.02, "BH52", "OC-046"},
    {"OX", true, 0.02, "GP47", "NA-018"},
    {"JW", true, 0.01, "JQ68", "EU-026"},
};

struct BandFreq
{
    const char *band;
    double weight;
    const char *ft8; // dial frequency text in MHz for FT8
};

const BandFreq Bands[] = {
    {"1.8", 2, "1.840"},  {"3.5", 6, "3.573"},  {"5", 0.3, "5.357"},   {"7", 12, "7.074"},
    {"10", 8, "10.136"},  {"14", 28, "14.074"}, {"18", 7, "18.100"},  {"21", 12, "21.074"},
    {"24", 4, "24.915"},  {"28", 10, "28.074"}, {"50", 6, "50.313"},  {"70", 0.3, "70.154"},
    {"144", 2, "144.174"}, {"432", 0.2, "432.174"},
};

struct ModeShare
{
    const char *mode;
    double weight;
    bool digital;
};

const ModeShare Modes[] = {
    {"FT8", 70, true}, {"FT4", 12, true}, {"CW", 6, false}, {"SSB", 6, false},
    {"RTTY", 2, true}, {"JT65", 1.5, true}, {"PSK31", 1, true}, {"MSK144", 0.3, true},
    {"Q65", 0.2, true},
};

const char *const Continents[][2] = {
    {"AF", "Africa"}, {"AN", "Antarctica"}, {"AS", "Asia"}, {"EU", "Europe"},
    {"NA", "North America"}, {"OC", "Oceania"}, {"SA", "South America"},
};

const char *const IotaNames[][2] = {
    {"AF-003", "Ascension Island"}, {"AF-004", "Canary Islands"}, {"AF-014", "Madeira Archipelago"},
    {"AS-004", "Cyprus"}, {"AS-007", "Honshu"}, {"EU-003", "Azores"}, {"EU-005", "Great Britain"},
    {"EU-015", "Crete"}, {"EU-021", "Iceland"}, {"EU-023", "Malta"}, {"EU-024", "Sardinia"},
    {"EU-025", "Sicily"}, {"EU-026", "Svalbard"}, {"EU-115", "Ireland"}, {"NA-015", "Cuba"},
    {"NA-018", "Greenland"}, {"NA-099", "Puerto Rico"}, {"OC-001", "Australia"},
    {"OC-016", "Viti Levu"}, {"OC-019", "Hawaii"}, {"OC-036", "North Island"},
    {"OC-042", "Luzon"}, {"OC-046", "Tahiti"}, {"SA-002", "Falkland Islands"},
};

struct Log
{
    const char *name;
    const char *table;
    const char *ownCall;
};

// One log name carries a quote, as real users' names do.
const Log Logs[] = {
    {"Main", "LOG1", "DL1ORV"},
    {"Contest 2025", "LOG2", "DL1ORV"},
    {"Portable", "LOG3", "DL1ORV/P"},
    {"O'Brien Field Day", "LOG4", "EI2ORV"},
};

template <typename T, std::size_t N>
const T &weighted(QRandomGenerator &rng, const T (&items)[N])
{
    double total = 0;
    for (const T &i : items)
        total += i.weight;
    double pick = rng.generateDouble() * total;
    for (const T &i : items) {
        pick -= i.weight;
        if (pick < 0)
            return i;
    }
    return items[N - 1];
}

QString pickWord(QRandomGenerator &rng, const char *words)
{
    const QStringList list = QString::fromLatin1(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return list.at(rng.bounded(int(list.size())));
}

QString letters(QRandomGenerator &rng, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(QLatin1Char(char('A' + rng.bounded(26))));
    return s;
}

struct Station
{
    QString call;
    QString grid;
    QString iota;
    QString prefix;
    QString continent;
    bool known = false;
};

QString report(QRandomGenerator &rng, bool digital)
{
    if (!digital)
        return QStringLiteral("5%1%2").arg(rng.bounded(5, 10)).arg(9);
    const int db = rng.bounded(-24, 11);
    return (db < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QStringLiteral("%1").arg(qAbs(db), 2, 10, QLatin1Char('0'));
}

bool openAux(QSqlDatabase &db, const QString &connection, const QString &path, QString *error)
{
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}

} // namespace

QStringList SampleHostLog::logNames()
{
    QStringList names;
    for (const Log &l : Logs)
        names << QString::fromUtf8(l.name);
    return names;
}

SampleHostLog::SampleHostLog(Options options)
    : m_options(std::move(options))
{
    if (!m_options.folder.endsWith(QDir::separator()))
        m_options.folder += QDir::separator();
}

QString SampleHostLog::path(const QStringList &parts) const
{
    return m_options.folder + parts.join(QDir::separator());
}

bool SampleHostLog::make()
{
    if (!QDir().mkpath(path({QStringLiteral("db")})) || !QDir().mkpath(path({QStringLiteral("Download")}))) {
        m_error = QStringLiteral("Cannot create %1").arg(m_options.folder);
        return false;
    }
    if (!writeCountryFiles())
        return false;

    // Entities and continents as the host log's own country files give them.
    CountryResolver resolver;
    AdoXmlRecordset countries;
    if (!resolver.Load(m_options.folder, &m_error)
        || !countries.load(CountryResolver::CountryFilePath(m_options.folder), &m_error))
        return false;
    QHash<QString, QString> continentOf;
    const int prefixColumn = countries.columnIndex(QStringLiteral("ARRLPrefix"));
    const int nameColumn = countries.columnIndex(QStringLiteral("Name"));
    const int continentColumn = countries.columnIndex(QStringLiteral("Continent"));
    const int statusColumn = countries.columnIndex(QStringLiteral("Status"));
    const int endColumn = countries.columnIndex(QStringLiteral("EndDate"));
    for (qsizetype row = 0; row < countries.rowCount(); ++row) {
        if (countries.value(row, statusColumn) != QLatin1String("Active") || !countries.value(row, endColumn).isEmpty())
            continue;
        const Entity e{countries.value(row, prefixColumn), countries.value(row, nameColumn),
                       countries.value(row, continentColumn)};
        continentOf.insert(e.prefix, e.continent);
        m_entities << e;
    }
    const EntityLookup lookup = [&](const QString &call, QString *prefix, QString *continent) {
        QString dxcc;
        if (!resolver.FindCountry(call, dxcc))
            return false;
        *prefix = dxcc;
        *continent = continentOf.value(dxcc);
        return true;
    };

    return writeSettings() && writeLogs(lookup) && writeAwards(lookup) && writeUserLists()
        && (!m_options.registerInstallPath || registerFolder());
}

bool SampleHostLog::writeCountryFiles()
{
    // The country files are the host log's own; the stand-in ships them.
    for (const QString name : {QStringLiteral("CountryDataEx.xml"), QStringLiteral("UniqueCalls.xml")}) {
        const QString source = QStringLiteral(ORVANTA_STANDIN_DATA_DIR "/db/") + name;
        const QString target = path({QStringLiteral("db"), name});
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            m_error = QStringLiteral("Cannot copy %1 to %2").arg(source, target);
            return false;
        }
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return true;
}

bool SampleHostLog::writeSettings()
{
    IniFile ini(path({QStringLiteral("Lumbra_Log3.ini")}));
    if (!ini.setValue(QStringLiteral("EditNewQso"), QStringLiteral("LogName"), m_options.currentLog)) {
        m_error = QStringLiteral("Cannot write %1").arg(ini.path());
        return false;
    }
    return true;
}

bool SampleHostLog::writeLogs(const EntityLookup &lookup)
{
    const QString dbPath = path({QStringLiteral("db"), QStringLiteral("logs.mdb")});
    for (const QString suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(dbPath + suffix);

    HostLogStore store(QStringLiteral("sample-logs"));
    if (!store.open(dbPath)) {
        m_error = store.lastError();
        return false;
    }
    for (const Log &l : Logs) {
        if (!store.addLog(QString::fromUtf8(l.name), QString::fromLatin1(l.table), QString::fromLatin1(l.ownCall))) {
            m_error = store.lastError();
            return false;
        }
    }
    {
        QSqlQuery q(store.database());
        q.prepare(QStringLiteral("INSERT INTO Modes (Mode, Hide) VALUES (?, ?)"));
        for (const ModeShare &m : Modes) {
            q.addBindValue(QString::fromLatin1(m.mode));
            q.addBindValue(0);
            q.exec();
        }
        for (const char *hidden : {"AM", "FM", "HELL"}) {
            q.addBindValue(QString::fromLatin1(hidden));
            q.addBindValue(-1);
            q.exec();
        }
    }

    QRandomGenerator rng(m_options.seed);

    // A pool of stations, each resolved once; QSOs are drawn from it, so calls recur
    // on other bands and modes as in a real log.
    const qint64 poolSize = std::clamp<qint64>(m_options.qsoCount / 5, 60, 100000);
    QList<Station> pool;
    QHash<QString, int> seen;
    pool.reserve(poolSize);
    while (pool.size() < poolSize) {
        const Area &area = weighted(rng, Areas);
        Station s;
        s.call = pickWord(rng, area.prefixes);
        if (area.addDigit)
            s.call += QString::number(rng.bounded(10));
        s.call += letters(rng, 1 + rng.bounded(3));
        if (seen.contains(s.call))
            continue;
        seen.insert(s.call, int(pool.size()));
        s.grid = pickWord(rng, area.grids) + letters(rng, 2).toLower();
        s.grid = s.grid.left(4) + s.grid.mid(4).toUpper();
        s.iota = QString::fromLatin1(area.iota);
        s.known = lookup(s.call, &s.prefix, &s.continent);
        pool << s;
    }
    // Some calls of the lists of LoTW and eQSL users.
    for (const Station &s : std::as_const(pool)) {
        const quint32 r = rng.bounded(100);
        if (r < 45)
            m_lotwCalls << s.call;
        if (r >= 30 && r < 60)
            m_eqslCalls << s.call;
    }

    const QDateTime end = QDateTime::currentDateTimeUtc();
    const qint64 span = 6LL * 365 * 24 * 3600;
    for (const Log &l : Logs) {
        const bool main = QString::fromUtf8(l.name) == QLatin1String("Main");
        const qint64 count = main ? m_options.qsoCount : std::min<qint64>(m_options.qsoCount / 20 + 5, 2000);
        QList<QDateTime> times;
        times.reserve(count);
        for (qint64 i = 0; i < count; ++i)
            times << end.addSecs(-qint64(rng.bounded(quint64(span))));
        std::sort(times.begin(), times.end());

        QList<QsoRecord> batch;
        batch.reserve(std::min<qint64>(count, 50000));
        for (qint64 i = 0; i < count; ++i) {
            const Station &s = pool.at(rng.bounded(int(pool.size())));
            const BandFreq &band = weighted(rng, Bands);
            const ModeShare &mode = weighted(rng, Modes);
            QsoRecord r;
            r.callSign = s.call;
            r.qsoDate = times.at(i).date();
            r.qsoTime = times.at(i).time();
            r.qsoTime = QTime(r.qsoTime.hour(), r.qsoTime.minute(), r.qsoTime.second());
            r.digiBand = QString::fromLatin1(band.band);
            r.freq = QString::fromLatin1(band.ft8);
            r.qsoMode = QString::fromLatin1(mode.mode);
            r.rstSent = report(rng, mode.digital);
            r.rstRcvd = report(rng, mode.digital);
            r.grid = rng.bounded(10) < 8 ? s.grid : QString();
            r.dxccPrefix = s.prefix;
            r.continent = s.continent;
            r.validDx = s.known;
            const quint32 c = rng.bounded(100);
            r.lotwRec = c < 40;
            r.qslReceQslcc = c >= 30 && c < 50;
            r.qslRec = c >= 45 && c < 55;
            r.qslSent = rng.bounded(100) < 30;
            r.iota = s.iota;
            if (rng.bounded(50) == 0)
                r.comment = QStringLiteral("tnx QSO");
            batch << r;
            if (batch.size() == 50000 || i + 1 == count) {
                if (!store.insertQsos(QString::fromLatin1(l.table), batch)) {
                    m_error = store.lastError();
                    return false;
                }
                batch.clear();
            }
        }
    }
    return true;
}

bool SampleHostLog::writeAwards(const EntityLookup &)
{
    const QString dbPath = path({QStringLiteral("db"), QStringLiteral("awards.mdb")});
    QFile::remove(dbPath);
    QString error;
    {
        QSqlDatabase db;
        if (!openAux(db, QStringLiteral("sample-awards"), dbPath, &error)
            || !SchemaScripts::migrate(db, QStringLiteral("awards"), &error)) {
            m_error = error;
            return false;
        }
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO Statistic (Id, Description, Field, ValidDXCC) VALUES (?, ?, ?, ?)"));
        const QVariantList awards[] = {
            {1, QStringLiteral("DXCC Mixed"), QStringLiteral("DXCCPrefix"), QString()},
            {2, QStringLiteral("IOTA Islands On The Air"), QStringLiteral("IOTA"), QString()},
            {3, QStringLiteral("WAC Worked All Continents"), QStringLiteral("Continent"), QString()},
            {4, QStringLiteral("DXCC Europe"), QStringLiteral("DXCCPrefix"),
             QStringLiteral("DL\r\nF\r\nG\r\nI\r\nEA\r\nSP\r\nOK\r\nPA\r\nON\r\nOE\r\nHB")},
        };
        for (const QVariantList &a : awards) {
            for (const QVariant &v : a)
                q.addBindValue(v);
            q.exec();
        }

        QSqlQuery d(db);
        d.prepare(QStringLiteral("INSERT INTO Diplom (Awards, AKey, Description, BKey) VALUES (?, ?, ?, ?)"));
        auto entry = [&](int award, const QString &key, const QString &description, const QString &bkey) {
            d.addBindValue(award);
            d.addBindValue(key);
            d.addBindValue(description);
            d.addBindValue(bkey);
            d.exec();
        };
        const QStringList europe = awards[3].at(3).toString().split(QStringLiteral("\r\n"));
        for (const auto &e : m_entities) {
            entry(1, e.prefix, e.name, e.continent);
            if (europe.contains(e.prefix))
                entry(4, e.prefix, e.name, e.continent);
        }
        for (const auto &iota : IotaNames)
            entry(2, QString::fromLatin1(iota[0]), QString::fromLatin1(iota[1]), QString::fromLatin1(iota[0]).left(2));
        for (const auto &c : Continents)
            entry(3, QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString());
        if (!db.commit()) {
            m_error = db.lastError().text();
            return false;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sample-awards"));

    // Credit a few island QSOs of the main log without a confirmation, as the host
    // log does for awards that accept that.
    {
        QSqlDatabase logs;
        if (!openAux(logs, QStringLiteral("sample-credit"), path({QStringLiteral("db"), QStringLiteral("logs.mdb")}), &error)) {
            m_error = error;
            return false;
        }
        QSqlQuery q(logs);
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS awards"));
        q.addBindValue(dbPath);
        q.exec();
        const bool ok = q.exec(QStringLiteral(
            "INSERT INTO awards.Avtozachet (Awards, Callsign, DigiBand, QSOMode, QSOTime, QSODate) "
            "SELECT 2, CallSign, DigiBand, QSOMode, QSOTime, QSODate FROM LOG1 "
            "WHERE IOTA <> '' AND LoTWRec = 0 AND QSLRec = 0 AND ID % 7 = 0"));
        if (!ok)
            m_error = q.lastError().text();
        q.exec(QStringLiteral("DETACH DATABASE awards"));
        logs.close();
        logs = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("sample-credit"));
        if (!ok)
            return false;
    }
    return true;
}

bool SampleHostLog::writeUserLists()
{
    auto write = [this](const QString &name, const QStringList &calls) {
        QSaveFile f(path({QStringLiteral("Download"), name}));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        f.write(calls.join(QLatin1Char('\n')).toLatin1() + '\n');
        return f.commit();
    };
    if (!write(QStringLiteral("LoTW_Data.txt"), m_lotwCalls) || !write(QStringLiteral("AGMemberList.txt"), m_eqslCalls)) {
        m_error = QStringLiteral("Cannot write the user lists under %1").arg(m_options.folder);
        return false;
    }
    return true;
}

bool SampleHostLog::registerFolder(bool onlyPath)
{
    CurrentUserRegistry registry = m_options.registryFile.isEmpty() ? CurrentUserRegistry()
                                                                    : CurrentUserRegistry(m_options.registryFile);
    const QString key = QStringLiteral("Software\\Lumbra_Log3");
    const QString editor = QStringLiteral("Software\\Lumbra_Log3\\TfmEditNewQso");
    bool ok = registry.writeString(key, QStringLiteral("InstallPath"), QDir::toNativeSeparators(m_options.folder));
    // A folder made anew starts with the host log controlling the rig; one that is
    // only registered again keeps what its user chose.
    if (ok && !onlyPath)
        ok = registry.writeString(editor, QStringLiteral("IfShowOmniRig"), QStringLiteral("True"))
            && registry.writeString(editor, QStringLiteral("OmniRigCAT_Checked"), QStringLiteral("True"));
    if (!ok)
        m_error = QStringLiteral("Cannot write the registry file %1").arg(registry.filePath());
    return ok;
}
