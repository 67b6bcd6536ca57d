#include "CoreProgramLauncher.h"

#include "LauncherCore.h"

namespace {

std::wstring windowsPath(QString path)
{
    // Paths chosen in Qt's file dialogs have forward slashes; a command line and
    // the shell read backslashes best.
    return path.replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString();
}

} // namespace

CoreProgramLauncher::CoreProgramLauncher(LauncherCore &core)
    : m_core(core)
{
}

bool CoreProgramLauncher::startDetached(const QString &file, const QStringList &arguments, const QString &folder,
                                        QString *error)
{
    std::vector<std::wstring> args;
    args.reserve(std::size_t(arguments.size()));
    for (const QString &a : arguments)
        args.push_back(a.toStdWString());
    std::wstring text;
    const bool started = m_core.start(windowsPath(file), args, windowsPath(folder), &text);
    if (!started && error)
        *error = QString::fromStdWString(text);
    return started;
}
