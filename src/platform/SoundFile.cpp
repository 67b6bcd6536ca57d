#include "SoundFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString SoundFile::locate(const QString &file)
{
    for (const QString &folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QFileInfo candidate(QDir(folder), file);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}
