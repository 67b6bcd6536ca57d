#pragma once

#include "SoundPlayer.h"

#include <QObject>

#include <memory>

// Responsibility: plays sound files on this machine, one at a time, looked up in
// the current folder and then beside the program (SoundFile); the default sound
// otherwise. Qt Multimedia on Linux, winmm's PlaySound on Windows; the build picks
// the implementation file.
class SystemSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    explicit SystemSoundPlayer(QObject *parent = nullptr);
    ~SystemSoundPlayer() override;

    void play(const QString &file) override;

private:
    // What plays the sound on this platform; each implementation file has its own.
    struct Output;
    std::unique_ptr<Output> m_output;
};
