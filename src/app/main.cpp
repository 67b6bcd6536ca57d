// Orvanta's entry point: the system's ports, the program over them, the event loop.

#include "ConsoleReport.h"
#include "CurrentUserRegistry.h"
#include "IsRussianLocale.h"
#include "OrvantaProgram.h"
#include "SettingsLocation.h"
#include "SystemProcessTable.h"
#include "SystemProgramLauncher.h"
#include "SystemSoundPlayer.h"
#include "SystemWindowSystem.h"
#include "TerminationRequests.h"
#include "TfrmMain.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
    app.setStyleSheet(TfrmMain::styleSheet());

    SystemProcessTable processes;
    SystemWindowSystem windows;
    CurrentUserRegistry registry;
    SystemProgramLauncher programs;
    SystemSoundPlayer sound;
    OrvantaProgram::Options options;
    options.settingsPath = SettingsLocation::settingsFilePath();
    options.russian = IsRussianLocale();
    OrvantaProgram program({&processes, &windows, &registry, &programs, &sound}, options);

    // What the program shows, also on the console for whoever started it.
    QTextStream out(stdout);
    ConsoleReport report(program, out);
    QObject::connect(&program, &OrvantaProgram::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    // Ctrl+C or a session ending closes the program as its close button does.
    TerminationRequests termination;
    QObject::connect(&termination, &TerminationRequests::requested, &program.mainWindow(), &QWidget::close);

    program.start();
    return app.exec();
}
