#pragma once

#include "SoundPlayer.h"

#include <QObject>

#include <memory>

class QSoundEffect;

// Responsibility: plays sound files through Qt Multimedia, one at a time, looked up
// in the current folder and then beside the program; the default sound otherwise.
class SystemSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    explicit SystemSoundPlayer(QObject *parent = nullptr);
    ~SystemSoundPlayer() override;

    void play(const QString &file) override;

    // Where file would be found, or empty.
    static QString locate(const QString &file);

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
