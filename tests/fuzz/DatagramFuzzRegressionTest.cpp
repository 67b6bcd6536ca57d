// What the fuzz target found, kept: every input in tests/fuzz/regressions (each
// once made the handling crash or misbehave) and every seed input, through the
// same handling, in the normal and the sanitizer build.

#include "DatagramHandlingRig.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(DatagramFuzzRegressions, seedsAndFoundInputsAreHandled)
{
    const QList<QByteArray> seeds = DatagramHandlingRig::seedInputs(QStringLiteral(ORVANTA_FIXTURES_DIR));
    ASSERT_GE(seeds.size(), 30) << "the recorded datagrams are in the fixtures";
    for (const QByteArray &seed : seeds)
        DatagramHandlingRig().run(seed);

    const QDir found(QStringLiteral(ORVANTA_FUZZ_REGRESSIONS_DIR));
    for (const QString &name : found.entryList(QDir::Files, QDir::Name)) {
        QFile f(found.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        SCOPED_TRACE(name.toStdString());
        DatagramHandlingRig().run(f.readAll());
    }
}
