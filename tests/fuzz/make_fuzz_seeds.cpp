// Writes the fuzz target's seed inputs, made of the recorded WSJT-X datagrams,
// into a folder: make_fuzz_seeds <fixtures folder> <seed folder>.

#include "DatagramHandlingRig.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <fixtures folder> <seed folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(out.path()))
        return 1;
    int written = 0;
    for (const QByteArray &seed : DatagramHandlingRig::seedInputs(QString::fromLocal8Bit(argv[1]))) {
        QFile f(out.filePath(QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex())));
        if (!f.open(QIODevice::WriteOnly) || f.write(seed) != seed.size())
            return 1;
        ++written;
    }
    std::printf("%d seeds in %s\n", written, argv[2]);
    return written > 0 ? 0 : 1;
}
