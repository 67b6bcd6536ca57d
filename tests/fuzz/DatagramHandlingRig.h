#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// The whole handling of received datagrams as the program wires it (decoder gate,
// dispatcher, Decode interpretation, the Activity board, the QSO transfer into
// the host log's editor), with fakes in place of the windows, the host log and
// the log database. For the fuzz target and its regression test.
//
// An input is read as: one byte of switches (transfer, rebroadcast, the transfer
// settings, the Activity menu), one byte choosing the frequency format, then
// datagrams, each as a 2-byte big-endian length and its bytes. Whatever follows
// the last whole datagram is one more datagram.
class DatagramHandlingRig
{
public:
    DatagramHandlingRig();
    ~DatagramHandlingRig();

    // Handles every datagram of the input in order.
    void run(const QByteArray &input);

    // Inputs made of the recorded WSJT-X datagrams of the fixture files (every
    // datagram alone, and each capture whole), under a few settings.
    static QList<QByteArray> seedInputs(const QString &fixturesDir);
    static QByteArray input(quint8 switches, quint8 format, const QList<QByteArray> &datagrams);

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};
