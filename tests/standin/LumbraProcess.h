#pragma once

#include "CurrentUserRegistry.h"
#include "HostLogStore.h"
#include "QsoRecord.h"
#include "WindowSocketClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#ifndef ORVANTA_LUMBRA_EXE
#error "ORVANTA_LUMBRA_EXE must name the stand-in host log's executable"
#endif

// Failures show texts as texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Responsibility: the stand-in host log as a separate process on a small install
// folder made here (two logs, two country files, the settings file, the registry),
// and the window socket's calls as the logging companion makes them. The runtime
// and configuration folders are the test's own: socket and registry are shared
// with nobody else.
class LumbraProcess
{
public:
    using Handle = qint64;

    struct Options
    {
        QString logName = QStringLiteral("Main");
        std::optional<bool> standardInterface;    // written to the settings when given
        QString ifShowOmniRig = QStringLiteral("True");
        QString omniRigCatChecked = QStringLiteral("True");
    };

    LumbraProcess()
        : LumbraProcess(Options())
    {
    }

    explicit LumbraProcess(const Options &options)
        : m_install(m_root.filePath(QStringLiteral("Lumbra")) + QLatin1Char('/'))
        , m_runtime(m_root.filePath(QStringLiteral("run")))
        , m_config(m_root.filePath(QStringLiteral("config")))
        , m_registry(m_config + QStringLiteral("/registry-current-user.json"))
        , m_client(m_runtime + QStringLiteral("/Lumbra_Log3.windows"))
    {
        QDir().mkpath(m_runtime);
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(m_config);
        QDir().mkpath(m_install + QStringLiteral("db"));
        {
            HostLogStore store(QStringLiteral("lumbra-fixture"));
            store.open(logsPath());
            store.addLog(QStringLiteral("Main"), QStringLiteral("LOG1"), QStringLiteral("DL1ABC"));
            store.addLog(QStringLiteral("Field Day"), QStringLiteral("LOG2"), QStringLiteral("DL0FD"));
            store.insertQso(QStringLiteral("LOG1"), oldQso());
        }
        QByteArray ini = "[EditNewQso]\r\nLogName=" + options.logName.toUtf8() + "\r\n";
        if (options.standardInterface)
            ini += QByteArray("StandardInterface=") + (*options.standardInterface ? "True" : "False") + "\r\n";
        writeFile(m_install + QStringLiteral("Lumbra_Log3.ini"), ini);
        writeFile(m_install + QStringLiteral("db/CountryDataEx.xml"), countryFile());
        writeFile(m_install + QStringLiteral("db/UniqueCalls.xml"), exceptionFile());
        const QString editorKey = QStringLiteral("Software\\Lumbra_Log3\\TfmEditNewQso");
        m_registry.writeString(QStringLiteral("Software\\Lumbra_Log3"), QStringLiteral("InstallPath"), m_install);
        m_registry.writeString(editorKey, QStringLiteral("IfShowOmniRig"), options.ifShowOmniRig);
        m_registry.writeString(editorKey, QStringLiteral("OmniRigCAT_Checked"), options.omniRigCatChecked);
    }

    ~LumbraProcess() { stop(); }

    // Starts the stand-in and waits until its editor answers at the socket.
    bool start(const QStringList &arguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(ORVANTA_LUMBRA_EXE), arguments);
        m_started = true;
        if (!m_process.waitForStarted(5000))
            return false;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            if (findWindow(QStringLiteral("TfmEditNewQso")) > 0)
                return true;
            QThread::msleep(10);
        }
        return false;
    }

    // Ends the stand-in as a user would; one that crashed or hangs fails the test.
    void stop()
    {
        if (!m_started)
            return;
        m_started = false;
        if (m_process.state() != QProcess::NotRunning) {
            m_client.post(QStringLiteral("standin.quit"));
            if (!m_process.waitForFinished(5000)) {
                ADD_FAILURE() << "Lumbra_Log3 did not end when asked to";
                m_process.kill();
                m_process.waitForFinished(3000);
                return;
            }
        }
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            ADD_FAILURE() << "Lumbra_Log3 ended badly:\n" << m_process.readAllStandardError().toStdString();
    }

    QProcess &process() { return m_process; }
    QString installPath() const { return m_install; }
    void setRegisteredInstallPath(const QString &path)
    {
        m_registry.writeString(QStringLiteral("Software\\Lumbra_Log3"), QStringLiteral("InstallPath"), path);
    }
    QString logsPath() const { return m_install + QStringLiteral("db/logs.mdb"); }
    QString iniText() const
    {
        QFile f(m_install + QStringLiteral("Lumbra_Log3.ini"));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    QString socketPath() const { return m_runtime + QStringLiteral("/Lumbra_Log3.windows"); }
    std::optional<QString> editorValue(const QString &name)
    {
        return m_registry.readString(QStringLiteral("Software\\Lumbra_Log3\\TfmEditNewQso"), name);
    }

    // The window socket, as the logging companion uses it.
    QJsonValue call(const QString &op, const QJsonObject &args = {}) { return m_client.call(op, args); }
    void post(const QString &op, const QJsonObject &args = {}) { m_client.post(op, args); }

    Handle findWindow(const QString &cls)
    {
        return call(QStringLiteral("findWindow"), {{QStringLiteral("class"), cls}}).toInteger();
    }
    Handle findChild(Handle parent, Handle after, const QString &cls, const QString &text = QString())
    {
        QJsonObject args{{QStringLiteral("parent"), parent}, {QStringLiteral("after"), after},
                         {QStringLiteral("class"), cls}};
        if (!text.isEmpty())
            args.insert(QStringLiteral("text"), text);
        return call(QStringLiteral("findChild"), args).toInteger();
    }
    // The n-th child (from 1) of the class: each search starts after the last find.
    Handle nthChild(Handle parent, const QString &cls, int n)
    {
        Handle h = 0;
        for (int i = 0; i < n; ++i) {
            h = findChild(parent, h, cls);
            if (!h)
                return 0;
        }
        return h;
    }
    QString text(Handle h, int buffer = 256)
    {
        return call(QStringLiteral("getText"), {{QStringLiteral("hwnd"), h}, {QStringLiteral("buffer"), buffer}})
            .toString();
    }
    bool setText(Handle h, const QString &text)
    {
        return call(QStringLiteral("setText"), {{QStringLiteral("hwnd"), h}, {QStringLiteral("text"), text}}).toBool();
    }
    void mouse(Handle h, bool down, int x, int y, bool posted = false)
    {
        const QJsonObject args{{QStringLiteral("hwnd"), h},
                               {QStringLiteral("button"), down ? QStringLiteral("down") : QStringLiteral("up")},
                               {QStringLiteral("x"), x},
                               {QStringLiteral("y"), y},
                               {QStringLiteral("flags"), down ? 1 : 0}};
        if (posted)
            post(QStringLiteral("mouse"), args);
        else
            call(QStringLiteral("mouse"), args);
    }
    void click(Handle h, int x, int y, bool posted = false)
    {
        mouse(h, true, x, y, posted);
        mouse(h, false, x, y, posted);
    }

    // The menu item at a path of positions from the editor's menu bar: its menu
    // and command identifier (0xFFFFFFFF when there is none).
    struct MenuItem
    {
        Handle menu = 0;
        qint64 id = 0xFFFFFFFF;
    };
    MenuItem menuItem(const QList<int> &path)
    {
        Handle menu = call(QStringLiteral("getMenu"), {{QStringLiteral("hwnd"), findWindow(QStringLiteral("TfmEditNewQso"))}})
                          .toInteger();
        for (qsizetype i = 0; i + 1 < path.size() && menu; ++i)
            menu = call(QStringLiteral("getSubMenu"), {{QStringLiteral("menu"), menu}, {QStringLiteral("pos"), path[i]}})
                       .toInteger();
        if (!menu)
            return {};
        return {menu, call(QStringLiteral("getMenuItemId"), {{QStringLiteral("menu"), menu}, {QStringLiteral("pos"), path.last()}})
                          .toInteger()};
    }
    bool checked(const MenuItem &item)
    {
        const qint64 state =
            call(QStringLiteral("getMenuState"), {{QStringLiteral("menu"), item.menu}, {QStringLiteral("item"), item.id}})
                .toInteger();
        return state != 0xFFFFFFFF && (state & 0x8);
    }
    void invoke(const MenuItem &item)
    {
        post(QStringLiteral("menuCommand"),
             {{QStringLiteral("hwnd"), findWindow(QStringLiteral("TfmEditNewQso"))}, {QStringLiteral("item"), item.id}});
    }

    QJsonObject fields() { return call(QStringLiteral("standin.fields")).toObject(); }
    QJsonObject state() { return call(QStringLiteral("standin.state")).toObject(); }
    QJsonArray lastQsos(int count)
    {
        return call(QStringLiteral("standin.lastQsos"), {{QStringLiteral("count"), count}}).toArray();
    }

    // Waits until the condition holds (posted requests are carried out later).
    template <typename F>
    static bool eventually(F condition, int ms = 3000)
    {
        const QDeadlineTimer deadline(ms);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    static QsoRecord oldQso()
    {
        QsoRecord q;
        q.callSign = QStringLiteral("OH2BH");
        q.qsoDate = QDate(2024, 5, 1);
        q.qsoTime = QTime(12, 0, 0);
        q.digiBand = QStringLiteral("14");
        q.freq = QStringLiteral("14.074");
        q.qsoMode = QStringLiteral("FT8");
        return q;
    }

private:
    static void writeFile(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }

    static QByteArray schema(const QList<QByteArray> &columns)
    {
        QByteArray s = "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\n"
                       "\txmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\n"
                       "\txmlns:rs='urn:schemas-microsoft-com:rowset'\n\txmlns:z='#RowsetSchema'>\n"
                       "<s:Schema id='RowsetSchema'>\n\t<s:ElementType name='row' content='eltOnly'>\n";
        int n = 1;
        for (const QByteArray &c : columns)
            s += "\t\t<s:AttributeType name='" + c + "' rs:number='" + QByteArray::number(n++)
                + "'>\n\t\t\t<s:datatype dt:type='string' dt:maxLength='255'/>\n\t\t</s:AttributeType>\n";
        return s + "\t</s:ElementType>\n</s:Schema>\n<rs:data>\n";
    }

    // Three entities, and a deleted one listed first that would claim German calls
    // if it counted.
    static QByteArray countryFile()
    {
        return schema({"ID", "ARRLPrefix", "Name", "Continent", "PrefixList", "Status", "EndDate"})
            + "\t<z:row ID='1' ARRLPrefix='Y2' Name='German Democratic Rep.' Continent='EU' "
              "PrefixList='D[A-Z0-9/]*' Status='Deleted' EndDate='1990-10-03T00:00:00'/>\n"
              "\t<z:row ID='2' ARRLPrefix='DL' Name='Germany' Continent='EU' PrefixList='D[A-R][A-Z0-9/]*' "
              "Status='Active'/>\n"
              "\t<z:row ID='3' ARRLPrefix='K' Name='United States' Continent='NA' "
              "PrefixList='[KNW][A-Z0-9/]*' Status='Active'/>\n"
              "\t<z:row ID='4' ARRLPrefix='JA' Name='Japan' Continent='AS' PrefixList='J[A-S][A-Z0-9/]*' "
              "Status='Active'/>\n</rs:data>\n</xml>\n";
    }

    static QByteArray exceptionFile()
    {
        return schema({"ID", "Callsign", "StartDate", "EndDate", "ARRLPrefix"})
            + "\t<z:row ID='1' Callsign='DL0JA' ARRLPrefix='JA'/>\n</rs:data>\n</xml>\n";
    }

    QTemporaryDir m_root;
    QString m_install;
    QString m_runtime;
    QString m_config;
    CurrentUserRegistry m_registry;
    WindowSocketClient m_client;
    QProcess m_process;
    bool m_started = false;
};
