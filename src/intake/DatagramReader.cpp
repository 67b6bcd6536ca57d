#include "DatagramReader.h"

#include "DatagramUnreadable.h"

#include <QtEndian>

#include <cstring>

namespace {
const char MagicBytes[4] = {char(0xAD), char(0xBC), char(0xCB), char(0xDA)};
constexpr quint32 NullTextLength = 0xFFFFFFFF;
constexpr quint8 OffsetFromUtc = 2;
constexpr quint8 TimeZone = 3;
} // namespace

DatagramReader::DatagramReader(const QByteArray &datagram)
    : m_data(datagram)
{
}

const uchar *DatagramReader::take(int n)
{
    const qsizetype left = m_data.size() - (m_pos - 1);
    if (n < 0 || m_pos < 1 || left < n)
        throw DatagramUnreadable();
    const uchar *p = reinterpret_cast<const uchar *>(m_data.constData()) + (m_pos - 1);
    m_pos += n;
    return p;
}

bool DatagramReader::locateHeader()
{
    const qsizetype at = m_data.indexOf(QByteArrayView(MagicBytes, 4));
    if (at < 0 || m_data.size() - at < 12)
        return false;
    m_headerPos = int(at) + 1;
    m_pos = m_headerPos + 4;
    ReadQuint32(); // schema number: every schema keeps the fields we read in place
    m_type = ReadQuint32();
    return true;
}

QByteArray DatagramReader::bytesBetween(int from, int to) const
{
    if (from < 1 || to < from || to - 1 > m_data.size())
        return {};
    return m_data.mid(from - 1, to - from);
}

quint32 DatagramReader::ReadQuint32()
{
    return qFromBigEndian<quint32>(take(4));
}

qint32 DatagramReader::ReadQint32()
{
    return qFromBigEndian<qint32>(take(4));
}

quint64 DatagramReader::ReadQuint64()
{
    return qFromBigEndian<quint64>(take(8));
}

quint8 DatagramReader::ReadQuint8()
{
    return *take(1);
}

bool DatagramReader::ReadBool()
{
    return *take(1) == 1;
}

double DatagramReader::ReadDouble()
{
    const quint64 bits = qFromBigEndian<quint64>(take(8));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString DatagramReader::ReadUtf8()
{
    const quint32 n = ReadQuint32();
    if (n == NullTextLength)
        return {};
    if (n > quint32(m_data.size()))
        throw DatagramUnreadable();
    const uchar *p = take(int(n));
    return QString::fromUtf8(reinterpret_cast<const char *>(p), qsizetype(n));
}

void DatagramReader::SkipDateTime()
{
    take(8 + 4);
    const quint8 timeSpec = ReadQuint8();
    if (timeSpec == OffsetFromUtc)
        take(4);
    else if (timeSpec == TimeZone)
        throw DatagramUnreadable();
}
