#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>

// Writes datagrams in the decoders' wire format, for tests and benchmarks.
class DatagramBuilder
{
public:
    explicit DatagramBuilder(quint32 type, quint32 schema = 2)
    {
        u32(0xADBCCBDA);
        u32(schema);
        u32(type);
    }

    DatagramBuilder &u32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        m_bytes.append(b, 4);
        return *this;
    }
    DatagramBuilder &i32(qint32 v) { return u32(quint32(v)); }
    DatagramBuilder &u64(quint64 v)
    {
        char b[8];
        qToBigEndian(v, b);
        m_bytes.append(b, 8);
        return *this;
    }
    DatagramBuilder &u8(quint8 v)
    {
        m_bytes.append(char(v));
        return *this;
    }
    DatagramBuilder &boolean(bool v) { return u8(v ? 1 : 0); }
    DatagramBuilder &dbl(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        return u64(bits);
    }
    DatagramBuilder &utf8(const QString &s)
    {
        const QByteArray b = s.toUtf8();
        u32(quint32(b.size()));
        m_bytes.append(b);
        return *this;
    }
    DatagramBuilder &nullText() { return u32(0xFFFFFFFF); }
    // Julian day, milliseconds, Qt::TimeSpec; offsetSeconds only for kind 2.
    DatagramBuilder &dateTime(quint64 julianDay, quint32 ms, quint8 timeSpec, qint32 offsetSeconds = 0)
    {
        u64(julianDay);
        u32(ms);
        u8(timeSpec);
        if (timeSpec == 2)
            i32(offsetSeconds);
        return *this;
    }
    DatagramBuilder &raw(const QByteArray &b)
    {
        m_bytes.append(b);
        return *this;
    }

    QByteArray bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Typical datagrams, laid out as WSJT-X 2.6 sends them.
namespace Datagrams {

inline QByteArray heartbeat(const QString &id = QStringLiteral("WSJT-X"), const QString &version = QStringLiteral("2.6.1"))
{
    return DatagramBuilder(0).utf8(id).u32(3).utf8(version).utf8(QString());
}

struct StatusFields
{
    quint64 dial = 14074000;
    QString mode = QStringLiteral("FT8");
    QString dxCall = QStringLiteral("K1ABC");
    QString report = QStringLiteral("-5");
    QString txMode = QStringLiteral("FT8");
    bool txEnabled = true;
    quint8 special = 0;
};

inline QByteArray status(const StatusFields &f = {})
{
    return DatagramBuilder(1)
        .utf8(QStringLiteral("WSJT-X")).u64(f.dial).utf8(f.mode).utf8(f.dxCall).utf8(f.report)
        .utf8(f.txMode).boolean(f.txEnabled).boolean(false).boolean(false)
        .u32(1500).u32(1500).utf8(QStringLiteral("W9XYZ")).utf8(QStringLiteral("EN37"))
        .utf8(QStringLiteral("FN42")).boolean(false).nullText().boolean(false).u8(f.special)
        .u32(0xFFFFFFFF).u32(0xFFFFFFFF).utf8(QStringLiteral("Default")).nullText();
}

inline QByteArray decode(const QString &message, bool isNew = true, bool lowConfidence = false)
{
    return DatagramBuilder(2)
        .utf8(QStringLiteral("WSJT-X")).boolean(isNew).u32(45015000).i32(-12).dbl(0.2).u32(1234)
        .utf8(QStringLiteral("~")).utf8(message).boolean(lowConfidence).boolean(false);
}

struct QsoFields
{
    quint8 timeSpec = 1;
    qint32 offset = 0;
    QString dxCall = QStringLiteral("K1ABC");
    QString dxGrid = QStringLiteral("FN42");
    quint64 txFrequency = 14074000;
    QString mode = QStringLiteral("FT8");
    QString reportSent = QStringLiteral("-05");
    QString reportReceived = QStringLiteral("+03");
    QString comment = QStringLiteral("tnx QSO");
    QString exchangeSent = QStringLiteral("1A EMA");
    QString exchangeReceived = QStringLiteral("2B WMA");
};

inline QByteArray qsoLogged(const QsoFields &f = {})
{
    return DatagramBuilder(5)
        .utf8(QStringLiteral("WSJT-X")).dateTime(2460000, 3600000, f.timeSpec, f.offset)
        .utf8(f.dxCall).utf8(f.dxGrid).u64(f.txFrequency).utf8(f.mode).utf8(f.reportSent)
        .utf8(f.reportReceived).utf8(QStringLiteral("100")).utf8(f.comment)
        .utf8(QStringLiteral("John")).dateTime(2460000, 3500000, f.timeSpec, f.offset)
        .utf8(QStringLiteral("W9XYZ")).utf8(QStringLiteral("W9XYZ")).utf8(QStringLiteral("EN37"))
        .utf8(f.exchangeSent).utf8(f.exchangeReceived).utf8(QStringLiteral("ADIF"));
}

inline QByteArray clear() { return DatagramBuilder(3).utf8(QStringLiteral("WSJT-X")).u8(0); }
inline QByteArray close() { return DatagramBuilder(6).utf8(QStringLiteral("WSJT-X")); }

} // namespace Datagrams
