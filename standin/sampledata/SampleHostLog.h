#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Responsibility: makes a complete host log install folder with realistic sample
// data: the settings file, the log database with several logs, the award
// database, the country files and the user lists, and registers the folder as
// the host log's install path in the current user's registry.
class SampleHostLog
{
public:
    struct Options
    {
        QString folder;            // the install folder; created when missing
        qint64 qsoCount = 1000;    // QSOs of the main log
        quint32 seed = 2237;       // the same seed gives the same data
        QString registryFile;      // empty: the user's registry
        bool registerInstallPath = true;
        QString currentLog = QStringLiteral("Main");
    };

    // The logs made, in Aconfig order, and their tables.
    static QStringList logNames();

    // Resolves a callsign to its entity prefix and continent; empty when unknown.
    using EntityLookup = std::function<bool(const QString &call, QString *prefix, QString *continent)>;

    explicit SampleHostLog(Options options);
    bool make();
    // Writes the folder to the registry as the install path, nothing else.
    bool registerOnly() { return registerFolder(true); }
    QString lastError() const { return m_error; }

private:
    bool writeCountryFiles();
    bool writeSettings();
    bool writeLogs(const EntityLookup &lookup);
    bool writeAwards(const EntityLookup &lookup);
    bool writeUserLists();
    bool registerFolder(bool onlyPath = false);
    QString path(const QStringList &parts) const;

    struct Entity
    {
        QString prefix;
        QString name;
        QString continent;
    };

    Options m_options;
    QList<Entity> m_entities;
    QString m_error;
    QStringList m_lotwCalls;
    QStringList m_eqslCalls;
};
