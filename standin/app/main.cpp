// Lumbra_Log3: the stand-in host log. It offers the host log's windows (over the
// window socket on systems without Win32 windows), settings, registry values
// and log database, so the logging companion can be run and tested without it.
//
//   Lumbra_Log3 [--install FOLDER]
//
// The install folder is the registry's InstallPath unless --install names one.

#include "CurrentUserRegistry.h"
#include "HostLogProgram.h"
#include "InstallFolder.h"
#include "StandinOps.h"
#include "WindowHandles.h"
#include "WindowOps.h"
#include "WindowSocketProtocol.h"
#include "WindowSocketServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumbra_Log3"));
    // Closing the editor leaves the program running, as a user may open it again.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in of the host log Lumbra_Log3."));
    parser.addHelpOption();
    const QCommandLineOption install(QStringLiteral("install"),
                                     QStringLiteral("Install folder (instead of the registry's InstallPath)."),
                                     QStringLiteral("folder"));
    parser.addOption(install);
    parser.process(app);

    QTextStream err(stderr);
    CurrentUserRegistry registry;
    const InstallFolder folder = parser.isSet(install)
        ? InstallFolder(QDir(parser.value(install)).absolutePath())
        : InstallFolder::fromRegistry(registry);

    HostLogProgram program(folder, registry);
    if (!program.start()) {
        err << "Lumbra_Log3: cannot open " << folder.logsDatabasePath() << ": " << program.lastError() << Qt::endl;
        return 1;
    }
    if (!program.lastError().isEmpty())
        err << "Lumbra_Log3: " << program.lastError() << Qt::endl;

    WindowHandles handles;
    WindowOps windowOps(handles);
    StandinOps standinOps(program);
    WindowSocketServer server({&windowOps, &standinOps});
    if (!server.listen(WindowSocketProtocol::socketPath())) {
        err << "Lumbra_Log3: " << server.errorString() << Qt::endl;
        return 1;
    }
    return app.exec();
}
