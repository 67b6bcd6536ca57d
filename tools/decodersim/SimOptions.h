#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Responsibility: where the simulator sends to, what it plays and how fast, from
// its command line and from decodersim.ini beside the name it was started under
// (a program that starts its decoder without arguments sets it up there).
//
// decodersim.ini, every key optional; relative paths are taken from its folder:
//   script=scripts/five-minutes.sim
//   host=127.0.0.1
//   port=2237
//   speed=1
//   pidfile=decodersim.pid
//   log=decodersim.log        (or "-" for standard output, the default)
// The command line's --script, --host, --port, --speed, --pid-file, --log and
// --ini (another settings file) win over the file.
struct SimOptions
{
    static inline const QString IniName = QStringLiteral("decodersim.ini");

    QString script;
    QString host = QStringLiteral("127.0.0.1");
    quint16 port = 2237;
    double speed = 1.0;
    QString pidFile;
    QString log;
    QString iniFile;     // the settings file read, if any
    bool help = false;

    // arguments as the program got them (the first is the name it was started
    // under); programFolder is where the executable itself lies, with its scripts.
    static std::optional<SimOptions> read(const QStringList &arguments, const QString &programFolder,
                                          QString *error);
    static QString usage();
};
