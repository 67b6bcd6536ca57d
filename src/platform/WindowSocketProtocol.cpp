#include "WindowSocketProtocol.h"

#include <QDir>
#include <QStandardPaths>

QString WindowSocketProtocol::socketPath()
{
    // RuntimeLocation is $XDG_RUNTIME_DIR, or a 0700 folder Qt makes when unset.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(dir).filePath(QStringLiteral("Lumbra_Log3.windows"));
}
