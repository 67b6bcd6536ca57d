#include "SystemSoundPlayer.h"

#include "SoundFile.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

struct SystemSoundPlayer::Output
{
    std::unique_ptr<QSoundEffect> effect;
};

SystemSoundPlayer::SystemSoundPlayer(QObject *parent)
    : QObject(parent)
    , m_output(std::make_unique<Output>())
{
}

SystemSoundPlayer::~SystemSoundPlayer() = default;

void SystemSoundPlayer::play(const QString &file)
{
    // Without an audio device there is nothing to play on, and nothing to say.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    const QString path = SoundFile::locate(file);
    if (path.isEmpty()) {
        QApplication::beep();
        return;
    }
    std::unique_ptr<QSoundEffect> &effect = m_output->effect;
    if (!effect)
        effect = std::make_unique<QSoundEffect>();
    effect->stop();
    const QUrl source = QUrl::fromLocalFile(path);
    if (effect->source() != source)
        effect->setSource(source);
    effect->play();
}
