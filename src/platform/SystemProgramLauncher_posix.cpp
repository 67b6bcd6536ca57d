#include "SystemProgramLauncher.h"

#include <QProcess>

bool SystemProgramLauncher::startDetached(const QString &file, const QStringList &arguments, const QString &folder,
                                          QString *error)
{
    // An executable or a script with its interpreter line, run without a shell, so
    // nothing in the arguments or the file name is read as a command.
    QProcess process;
    process.setProgram(file);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    // The started program's output goes where ours goes, not into a closed pipe.
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}
