#pragma once

#include "SampleHostLog.h"
#include "WindowSocketClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonValue>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#ifndef ORVANTA_STANDIN_EXE
#error "ORVANTA_STANDIN_EXE must name the stand-in host log's executable"
#endif

// The stand-in host log as a separate process, on a generated install folder,
// with a runtime and configuration folder of its own: this process and the
// stand-in share them, and no other test sees them.
class StandInHostLog
{
public:
    explicit StandInHostLog(qint64 qsos = 200)
    {
        m_runtime = m_root.filePath(QStringLiteral("run"));
        m_config = m_root.filePath(QStringLiteral("config"));
        QDir().mkpath(m_runtime);
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(m_config);
        qputenv("XDG_RUNTIME_DIR", m_runtime.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_config.toLocal8Bit());

        SampleHostLog::Options options;
        options.folder = m_root.filePath(QStringLiteral("Lumbra"));
        options.qsoCount = qsos;
        SampleHostLog sample(options);
        m_made = sample.make();
        m_error = sample.lastError();
        m_install = QDir(options.folder).absolutePath() + QDir::separator();
    }

    ~StandInHostLog() { stop(); }

    bool start()
    {
        if (!m_made)
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(ORVANTA_STANDIN_EXE), {});
        if (!m_process.waitForStarted(5000))
            return false;
        WindowSocketClient client;
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            if (client.call(QStringLiteral("findWindow"), {{QStringLiteral("class"), QStringLiteral("TfmEditNewQso")}})
                    .toInteger() > 0)
                return true;
            if (m_process.state() != QProcess::Running)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        WindowSocketClient(QString()).post(QStringLiteral("standin.quit"));
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    QString installPath() const { return m_install; }
    QString error() const { return m_error; }
    QProcess &process() { return m_process; }

private:
    QTemporaryDir m_root;
    QString m_runtime;
    QString m_config;
    QString m_install;
    bool m_made = false;
    QString m_error;
    QProcess m_process;
};
