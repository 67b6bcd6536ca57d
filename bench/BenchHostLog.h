#pragma once

// Responsibility: the generated host log the benchmarks measure: made once in a
// temporary folder (or kept in ORVANTA_BENCH_FOLDER between runs), 500 000 QSOs
// unless ORVANTA_BENCH_QSOS asks for another number (a quick run).

#include "SampleHostLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

class BenchHostLog
{
public:
    static qint64 qsoCount()
    {
        const int asked = qEnvironmentVariableIntValue("ORVANTA_BENCH_QSOS");
        return asked > 0 ? asked : 500000;
    }

    // Makes the log unless the kept folder holds one; the sample's error, or empty.
    QString make()
    {
        const QByteArray kept = qgetenv("ORVANTA_BENCH_FOLDER");
        if (kept.isEmpty()) {
            m_temporary = std::make_unique<QTemporaryDir>();
            m_folder = m_temporary->path();
        } else {
            m_folder = QString::fromLocal8Bit(kept);
        }
        if (QFile::exists(installPath() + QStringLiteral("db/logs.mdb")))
            return {};
        QElapsedTimer made;
        made.start();
        SampleHostLog::Options options;
        options.folder = installPath();
        options.qsoCount = qsoCount();
        options.registryFile = registryFile();
        SampleHostLog sample(options);
        if (!sample.make())
            return sample.lastError();
        std::fprintf(stderr, "generated %lld QSOs in %.1f s\n", qsoCount(), made.elapsed() / 1000.0);
        return {};
    }

    QString folder() const { return m_folder; }
    QString installPath() const { return QDir(m_folder).filePath(QStringLiteral("Lumbra")) + QDir::separator(); }
    QString registryFile() const { return QDir(m_folder).filePath(QStringLiteral("registry-current-user.json")); }

private:
    std::unique_ptr<QTemporaryDir> m_temporary;
    QString m_folder;
};
