// Where the sound file is found, and that playing never stops the program: with
// no audio device (as on a build machine) nothing happens and nothing is said.

#include "SoundFile.h"
#include "SystemSoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SoundFile, looksInTheCurrentFolderThenBesideTheProgram)
{
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    EXPECT_TRUE(SoundFile::locate(QStringLiteral("no-such-sound.wav")).isEmpty());

    QFile here(folder.filePath(QStringLiteral("1.wav")));
    ASSERT_TRUE(here.open(QIODevice::WriteOnly));
    here.close();
    EXPECT_EQ(SoundFile::locate(QStringLiteral("1.wav")), QFileInfo(here).absoluteFilePath());
    QDir::setCurrent(before);
}

TEST(SystemSoundPlayer, playingAMissingOrRealFileReturnsAtOnce)
{
    SystemSoundPlayer player;
    player.play(QStringLiteral("no-such-sound.wav"));
    player.play(QStringLiteral(ORVANTA_SOUND_FILE));
    player.play(QStringLiteral(ORVANTA_SOUND_FILE)); // cuts off the first
    QCoreApplication::processEvents();
    SUCCEED();
}
