// The program in this process, without a screen, where things go wrong around it:
// a settings file it cannot read, a close that comes during the start-up actions,
// a settings file it cannot write at the close. The stand-in host log runs as a
// separate process where it counts.

#include "CurrentUserRegistry.h"
#include "Eventually.h"
#include "HostLog.h"
#include "MainWindowShell.h"
#include "OrvantaProgram.h"
#include "ProgramLauncher.h"
#include "StandInHostLog.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"
#include "TfrmMain.h"
#include "UdpEndpoints.h"
#include "WindowSocketClient.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>

namespace {

struct NotingPrograms : ProgramLauncher
{
    QStringList started;
    bool startDetached(const QString &file, const QStringList &, const QString &, QString *) override
    {
        started << file;
        return true;
    }
};

class Faults : public ::testing::Test
{
protected:
    Faults()
    {
        registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("IfShowOmniRig"), QStringLiteral("False"));
        registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("OmniRigCAT_Checked"), QStringLiteral("False"));
    }

    QString settingsPath() const { return m_folder.filePath(QStringLiteral("Orvanta.ini")); }

    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    OrvantaProgram &create(const QString &path)
    {
        OrvantaProgram::Options options;
        options.settingsPath = path;
        options.messages = [this](bool error, const QString &text) {
            messages << (error ? QStringLiteral("error: ") : QStringLiteral("warning: ")) + text;
        };
        m_program = std::make_unique<OrvantaProgram>(
            OrvantaProgram::Ports{&processes, &windows, &registry, &programs}, options);
        return *m_program;
    }

    void closeProgram()
    {
        QSignalSpy finished(m_program.get(), &OrvantaProgram::finished);
        m_program->mainWindow().close();
        EXPECT_EQ(finished.count(), 1);
    }

    // The last messages that mention text.
    QStringList messagesWith(const char *text) const
    {
        QStringList found;
        for (const QString &m : messages)
            if (m.contains(QLatin1String(text)))
                found << m;
        return found;
    }

    StandInHostLog standIn{10}; // the runtime and configuration folders of this test first
    QTemporaryDir m_folder;
    CurrentUserRegistry registry;
    SystemWindowSystem windows;
    SystemProcessTable processes;
    NotingPrograms programs;
    QStringList messages;
    std::unique_ptr<OrvantaProgram> m_program;
};

} // namespace

// A settings file that is there but cannot be read whole: a message at the start,
// the defaults meanwhile, and the user's file never written over at the close,
// other windows' sections and all.
TEST_F(Faults, aSettingsFileThatCannotBeReadIsNeverWrittenOver)
{
    const QByteArray good = "[TfrmMain]\r\ncbSWL_Checked=True\r\n[SomeoneElse]\r\nKey=kept\r\n";
    struct Case
    {
        const char *what;
        QByteArray bytes;
        const char *why;
    };
    const Case cases[] = {
        {"a NUL byte", good + QByteArray("cbLoc_Checked=Tr\0ue\r\n", 21), "NUL byte"},
        {"not UTF-8", good + "edWSJTX_Text=C:\\\xcf\xf0\xee\xe3\xf0\xe0\xec\xec\xfb\\wsjtx.exe\r\n", "UTF-8"},
        {"a line that is no key", good + "cbFreq_Checked True\r\n", "line 5"},
        {"a section left open", "[TfrmMain\r\ncbSWL_Checked=True\r\n", "line 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        writeFile(settingsPath(), c.bytes);
        OrvantaProgram &program = create(settingsPath());
        const QStringList said = messagesWith("cannot be read");
        ASSERT_EQ(said.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(said.first().startsWith(QLatin1String("warning: The settings file "))) << said.first().toStdString();
        EXPECT_TRUE(said.first().contains(QLatin1String(c.why))) << said.first().toStdString();
        EXPECT_TRUE(said.first().contains(QDir::toNativeSeparators(settingsPath())));
        program.start();
        // The defaults meanwhile; a change the user makes is not written either.
        auto *swl = program.mainWindow().findChild<QAbstractButton *>(QStringLiteral("cbSWL"));
        EXPECT_FALSE(swl->isChecked());
        swl->click();
        closeProgram();
        EXPECT_EQ(bytesOf(settingsPath()), c.bytes) << "byte for byte as the user left it";
        EXPECT_TRUE(messagesWith("could not be written").isEmpty());
        m_program.reset();
    }
}

// A folder where the file should be, and a file this user may not read (for
// anyone but root): read as nothing, said so, left alone.
TEST_F(Faults, aSettingsFileThatCannotBeOpenedIsLeftAlone)
{
    const QString folderInstead = m_folder.filePath(QStringLiteral("folder/Orvanta.ini"));
    ASSERT_TRUE(QDir().mkpath(folderInstead));
    writeFile(folderInstead + QStringLiteral("/inside"), "x");
    create(folderInstead);
    EXPECT_EQ(messagesWith("cannot be read (it is a folder)").size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    closeProgram();
    EXPECT_TRUE(QFileInfo(folderInstead).isDir());
    EXPECT_EQ(bytesOf(folderInstead + QStringLiteral("/inside")), QByteArray("x"));
    m_program.reset();

    if (::geteuid() == 0)
        return; // root reads every file
    messages.clear();
    const QByteArray text = "[TfrmMain]\r\ncbSWL_Checked=True\r\n";
    writeFile(settingsPath(), text);
    QFile::setPermissions(settingsPath(), QFileDevice::WriteOwner);
    create(settingsPath());
    EXPECT_EQ(messagesWith("cannot be read").size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    closeProgram();
    QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(bytesOf(settingsPath()), text);
}

// Closed during the first show's one-second wait: the close sequence runs, and the
// start-up actions end there: rig control is not taken from the host log, the
// decoder set to start with the program is not started, no listener is opened.
TEST_F(Faults, aCloseDuringTheStartUpWaitEndsTheStartUpActions)
{
    const QString wsjtx = m_folder.filePath(QStringLiteral("wsjtx"));
    writeFile(wsjtx, "#!/bin/sh\n");
    writeFile(settingsPath(), QStringLiteral("[TfrmMain]\r\ncbOmniRig_Checked=True\r\ncbautowsjtx_Checked=True\r\n"
                                             "edWSJTX_Text=%1\r\nedIntUDPPort_Text=0\r\n")
                                  .arg(wsjtx)
                                  .toUtf8());
    registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("OmniRigCAT_Checked"), QStringLiteral("True"));
    ASSERT_TRUE(standIn.start());
    WindowSocketClient control;
    const auto omniRigOn = [&] {
        return control.call(QStringLiteral("standin.state")).toObject().value(QStringLiteral("omniRigOn")).toBool();
    };
    ASSERT_TRUE(omniRigOn());

    OrvantaProgram &program = create(settingsPath());
    QSignalSpy finished(&program, &OrvantaProgram::finished);
    QSignalSpy startUp(&program, &OrvantaProgram::startUpFinished);
    program.start();
    QTimer::singleShot(300, &program.mainWindow(), &QWidget::close);
    ASSERT_TRUE(startUp.wait(15000));
    EXPECT_EQ(finished.count(), 1);
    // Time for anything the start-up would still have done to reach the host log.
    QTest::qWait(1500);
    EXPECT_TRUE(omniRigOn()) << "rig control stays with the host log";
    EXPECT_TRUE(programs.started.isEmpty()) << programs.started.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(program.endpoints().isActive(UdpEndpoints::wsjtUDPServer));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// The settings cannot be written at the close (the disk is full, the folder may not
// be written): the file keeps what it had, and a message says so.
TEST_F(Faults, settingsThatCannotBeWrittenAtTheCloseLeaveTheOldFile)
{
    const QByteArray old = "[TfrmMain]\r\ncbSWL_Checked=False\r\n[SomeoneElse]\r\nKey=kept\r\n";

    // The disk full: no file of this process may grow beyond 16 bytes meanwhile.
    writeFile(settingsPath(), old);
    create(settingsPath());
    m_program->mainWindow().findChild<QAbstractButton *>(QStringLiteral("cbSWL"))->click();
    {
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before;
        full.rlim_cur = 16;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
        const auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, signalBefore);
        });
        closeProgram();
    }
    EXPECT_EQ(bytesOf(settingsPath()), old);
    ASSERT_EQ(messagesWith("could not be written").size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messagesWith("could not be written").first().startsWith(
        QStringLiteral("error: The settings could not be written to %1 (").arg(QDir::toNativeSeparators(settingsPath()))));
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Orvanta.ini")})
        << "no half-written file is left beside it";
    m_program.reset();

    // A folder that may not be written: by permissions, or for root, made immutable.
    messages.clear();
    const QString locked = m_folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString path = locked + QStringLiteral("/Orvanta.ini");
    writeFile(path, old);
    const bool root = ::geteuid() == 0;
    if (root) {
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), locked}) != 0)
            GTEST_SKIP() << "no way here to keep root from writing a folder";
    } else {
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const auto unlock = qScopeGuard([&] {
        if (root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), locked});
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    create(path);
    m_program->mainWindow().findChild<QAbstractButton *>(QStringLiteral("cbSWL"))->click();
    closeProgram();
    EXPECT_EQ(bytesOf(path), old);
    EXPECT_EQ(messagesWith("could not be written").size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
}
