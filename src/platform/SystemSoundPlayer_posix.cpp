#include "SystemSoundPlayer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SystemSoundPlayer::SystemSoundPlayer(QObject *parent) : QObject(parent) {}

SystemSoundPlayer::~SystemSoundPlayer() = default;

QString SystemSoundPlayer::locate(const QString &file)
{
    // The relative name first as given (the current folder), then beside the program.
    for (const QString &folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QFileInfo candidate(QDir(folder), file);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

void SystemSoundPlayer::play(const QString &file)
{
    // Without an audio device there is nothing to play on, and nothing to say.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    const QString path = locate(file);
    if (path.isEmpty()) {
        QApplication::beep();
        return;
    }
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    m_effect->stop();
    const QUrl source = QUrl::fromLocalFile(path);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    m_effect->play();
}
