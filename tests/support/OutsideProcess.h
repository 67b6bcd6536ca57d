#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

// A real process whose executable file has the given name, running apart from
// the test: started detached, so it is no child of the test program, as a decoder
// the developer keeps open or a program on a busy CI machine would be. Ended by
// its identifier when the test is over.
class OutsideProcess
{
public:
    explicit OutsideProcess(const QString &fileName)
    {
        const QString path = m_dir.filePath(fileName);
        QFile::copy(QStringLiteral("/bin/sleep"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess process;
        process.setProgram(path);
        process.setArguments({QStringLiteral("600")});
        process.startDetached(&m_pid);
    }
    ~OutsideProcess()
    {
        if (m_pid > 0)
            ::kill(pid_t(m_pid), SIGKILL);
    }
    qint64 pid() const { return m_pid; }

private:
    QTemporaryDir m_dir;
    qint64 m_pid = 0;
};
