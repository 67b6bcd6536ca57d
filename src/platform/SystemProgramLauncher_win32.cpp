#include "SystemProgramLauncher.h"

#include "CoreProgramLauncher.h"
#include "Win32LauncherCore.h"

bool SystemProgramLauncher::startDetached(const QString &file, const QStringList &arguments, const QString &folder,
                                          QString *error)
{
    Win32LauncherCore core;
    return CoreProgramLauncher(core).startDetached(file, arguments, folder, error);
}
