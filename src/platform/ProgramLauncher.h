#pragma once

#include <QString>
#include <QStringList>

// Responsibility: the port that starts another program on this machine, detached
// from this one, in a working folder of its choosing, with a list of arguments.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;

    // Starts file with the arguments, each handed over as it stands (no shell reads
    // them), in the working folder. False when the system could not start it; the
    // system's own text is then in error.
    virtual bool startDetached(const QString &file, const QStringList &arguments, const QString &folder,
                               QString *error = nullptr) = 0;
};
