// libFuzzer target: any bytes, read as settings and a run of datagrams (see
// DatagramHandlingRig), through the whole handling of received datagrams.

#include "DatagramHandlingRig.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A fresh program for every input: what one input leaves behind does not
    // decide what the next one finds.
    DatagramHandlingRig rig;
    rig.run(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
