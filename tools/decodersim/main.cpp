// The decoder simulator: plays a decoder's session from a script over WSJT-X's UDP
// protocol, for trying Orvanta (or any program that listens to WSJT-X) without a
// radio. Started under a decoder's name (a link named wsjtx) it passes for one.

#include "DecoderLink.h"
#include "DecoderPlayer.h"
#include "SimClock.h"
#include "SimOptions.h"
#include "SimScriptReader.h"
#include "TerminationRequests.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {
// A decoder takes a moment to go after its Close; the listener's check that a
// decoder runs must still see it while the Close is handled.
constexpr int LingerAfterCloseMs = 3000;
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("decodersim"));
    QTextStream err(stderr);

    QString error;
    const std::optional<SimOptions> options =
        SimOptions::read(QCoreApplication::arguments(), QCoreApplication::applicationDirPath(), &error);
    if (!options) {
        err << "decodersim: " << error << Qt::endl << SimOptions::usage();
        return 2;
    }
    if (options->help) {
        QTextStream(stdout) << SimOptions::usage();
        return 0;
    }
    const std::optional<SimScript> script = SimScriptReader::readFile(options->script, &error);
    if (!script) {
        err << "decodersim: " << options->script << ": " << error << Qt::endl;
        return 2;
    }

    // The console lines: standard output, or a file of their own.
    QFile logFile;
    QTextStream out(stdout);
    if (!options->log.isEmpty() && options->log != QLatin1String("-")) {
        logFile.setFileName(options->log);
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            err << "decodersim: cannot write " << options->log << ": " << logFile.errorString() << Qt::endl;
            return 2;
        }
        out.setDevice(&logFile);
    }

    DecoderLink link(QHostAddress(options->host), options->port);
    if (!link.open(&error)) {
        err << "decodersim: no UDP socket: " << error << Qt::endl;
        return 1;
    }
    if (!options->pidFile.isEmpty()) {
        QFile pid(options->pidFile);
        if (pid.open(QIODevice::WriteOnly | QIODevice::Truncate))
            pid.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    }

    SimClock clock(options->speed);
    DecoderPlayer player(*script, clock, [&link](const QByteArray &d) { link.send(d); });
    QObject::connect(&player, &DecoderPlayer::said, &app,
                     [&out](const QString &line) { out << "decodersim " << line << Qt::endl; });
    QObject::connect(&link, &DecoderLink::requestReceived, &player, &DecoderPlayer::handle);
    QObject::connect(&player, &DecoderPlayer::closed, &app,
                     [] { QTimer::singleShot(LingerAfterCloseMs, qApp, &QCoreApplication::quit); });
    // Asked to end by the system, it closes as the decoder's own exit does.
    TerminationRequests termination;
    // Asked a second time, it goes at once.
    QObject::connect(&termination, &TerminationRequests::requested, &app, [&player] {
        if (player.isClosed())
            QCoreApplication::quit();
        else
            player.closeNow();
    });

    out << "decodersim " << script->id << " v" << script->version << ": " << QDir::toNativeSeparators(options->script)
        << " to " << options->host << ':' << options->port << " at speed " << options->speed << Qt::endl;
    player.start();
    const int rc = app.exec();
    if (!options->pidFile.isEmpty())
        QFile::remove(options->pidFile);
    return rc;
}
