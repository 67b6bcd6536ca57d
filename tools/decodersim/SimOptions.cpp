#include "SimOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>

namespace {

QCommandLineOption option(const char *name, const char *description, const char *value)
{
    return QCommandLineOption(QLatin1String(name), QLatin1String(description), QLatin1String(value));
}

// The folder of the name the program was started under: a link named like a
// decoder keeps its settings beside it, wherever the executable lies.
QString startFolder(const QString &argument0)
{
    if (argument0.contains(QLatin1Char('/')))
        return QFileInfo(argument0).absolutePath();
    const QString found = QStandardPaths::findExecutable(argument0);
    return found.isEmpty() ? QString() : QFileInfo(found).absolutePath();
}

QString resolved(const QString &path, const QString &folder)
{
    if (path.isEmpty() || path == QLatin1String("-") || QFileInfo(path).isAbsolute())
        return path;
    return QDir(folder).absoluteFilePath(path);
}

bool applyPort(const QString &text, SimOptions &o, QString *error)
{
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    if (!ok || port == 0 || port > 65535) {
        *error = QStringLiteral("port '%1' is not a number from 1 to 65535").arg(text);
        return false;
    }
    o.port = quint16(port);
    return true;
}

bool applySpeed(const QString &text, SimOptions &o, QString *error)
{
    bool ok = false;
    const double speed = text.trimmed().toDouble(&ok);
    if (!ok || speed < 0.1 || speed > 1000) {
        *error = QStringLiteral("speed '%1' is not a number from 0.1 to 1000").arg(text);
        return false;
    }
    o.speed = speed;
    return true;
}

bool applyHost(const QString &text, SimOptions &o, QString *error)
{
    if (QHostAddress(text.trimmed()).isNull()) {
        *error = QStringLiteral("host '%1' is not an IP address").arg(text);
        return false;
    }
    o.host = text.trimmed();
    return true;
}

} // namespace

QString SimOptions::usage()
{
    return QStringLiteral(
        "Usage: decodersim [--script FILE] [--host ADDRESS] [--port N] [--speed X] [--pid-file FILE]\n"
        "                  [--log FILE|-] [--ini FILE]\n"
        "Plays a decoder's session (WSJT-X's UDP messages) from a script to ADDRESS:N\n"
        "(127.0.0.1:2237). Without options the settings come from decodersim.ini beside the\n"
        "name it was started under (e.g. a link named wsjtx), else beside the program; the\n"
        "script by default is scripts/five-minutes.sim beside the program.\n");
}

std::optional<SimOptions> SimOptions::read(const QStringList &arguments, const QString &programFolder,
                                           QString *error)
{
    QString why;
    const auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return std::nullopt;
    };

    QCommandLineParser parser;
    const QCommandLineOption script = option("script", "Session script to play.", "file");
    const QCommandLineOption host = option("host", "Address of the server.", "address");
    const QCommandLineOption port = option("port", "UDP port of the server.", "port");
    const QCommandLineOption speed = option("speed", "How much faster than real time.", "factor");
    const QCommandLineOption pid = option("pid-file", "File to hold the process id while running.", "file");
    const QCommandLineOption log = option("log", "Where the console lines go (- for standard output).", "file");
    const QCommandLineOption ini = option("ini", "Settings file instead of decodersim.ini.", "file");
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("This text."));
    parser.addOptions({script, host, port, speed, pid, log, ini, help});
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    SimOptions o;
    o.help = parser.isSet(help);

    // The settings file: named, else beside the start name, else beside the program.
    if (parser.isSet(ini)) {
        o.iniFile = QFileInfo(parser.value(ini)).absoluteFilePath();
        if (!QFileInfo::exists(o.iniFile))
            return fail(QStringLiteral("no settings file %1").arg(o.iniFile));
    } else {
        for (const QString &folder : {startFolder(arguments.value(0)), programFolder}) {
            const QString candidate = QDir(folder).filePath(IniName);
            if (!folder.isEmpty() && QFileInfo::exists(candidate)) {
                o.iniFile = QFileInfo(candidate).absoluteFilePath();
                break;
            }
        }
    }
    if (!o.iniFile.isEmpty()) {
        const QSettings s(o.iniFile, QSettings::IniFormat);
        if (s.status() != QSettings::NoError)
            return fail(QStringLiteral("cannot read %1").arg(o.iniFile));
        const QString folder = QFileInfo(o.iniFile).absolutePath();
        o.script = resolved(s.value(QStringLiteral("script")).toString(), folder);
        o.pidFile = resolved(s.value(QStringLiteral("pidfile")).toString(), folder);
        o.log = resolved(s.value(QStringLiteral("log")).toString(), folder);
        if (s.contains(QStringLiteral("host")) && !applyHost(s.value(QStringLiteral("host")).toString(), o, &why))
            return fail(o.iniFile + QStringLiteral(": ") + why);
        if (s.contains(QStringLiteral("port")) && !applyPort(s.value(QStringLiteral("port")).toString(), o, &why))
            return fail(o.iniFile + QStringLiteral(": ") + why);
        if (s.contains(QStringLiteral("speed")) && !applySpeed(s.value(QStringLiteral("speed")).toString(), o, &why))
            return fail(o.iniFile + QStringLiteral(": ") + why);
    }

    if (parser.isSet(script))
        o.script = QFileInfo(parser.value(script)).absoluteFilePath();
    if (parser.isSet(pid))
        o.pidFile = QFileInfo(parser.value(pid)).absoluteFilePath();
    if (parser.isSet(log))
        o.log = parser.value(log) == QLatin1String("-") ? QStringLiteral("-")
                                                         : QFileInfo(parser.value(log)).absoluteFilePath();
    if ((parser.isSet(host) && !applyHost(parser.value(host), o, &why))
        || (parser.isSet(port) && !applyPort(parser.value(port), o, &why))
        || (parser.isSet(speed) && !applySpeed(parser.value(speed), o, &why)))
        return fail(why);
    if (o.script.isEmpty())
        o.script = QDir(programFolder).filePath(QStringLiteral("scripts/five-minutes.sim"));
    return o;
}
