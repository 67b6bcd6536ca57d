// Test entry for window tests: GoogleTest inside a QApplication, so widgets can
// be created (run with QT_QPA_PLATFORM=offscreen where there is no screen).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The tests never need a screen; the test discovery at build time runs this too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
