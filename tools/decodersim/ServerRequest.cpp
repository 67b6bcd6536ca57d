#include "ServerRequest.h"

#include "DecoderMessages.h"

#include <QtEndian>

#include <cstring>

namespace {

// Bounded big-endian reads; any read past the end marks the datagram as unusable.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_pos >= m_bytes.size(); }

    quint32 u32()
    {
        const char *p = take(4);
        return p ? qFromBigEndian<quint32>(p) : 0;
    }
    quint64 u64()
    {
        const char *p = take(8);
        return p ? qFromBigEndian<quint64>(p) : 0;
    }
    quint8 u8()
    {
        const char *p = take(1);
        return p ? quint8(*p) : 0;
    }
    double dbl()
    {
        const quint64 bits = u64();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    QString utf8()
    {
        const quint32 n = u32();
        if (!m_ok || n == 0xFFFFFFFF)
            return {};
        const char *p = take(qsizetype(n));
        return p ? QString::fromUtf8(p, qsizetype(n)) : QString();
    }

private:
    const char *take(qsizetype n)
    {
        if (!m_ok || n < 0 || n > m_bytes.size() - m_pos) {
            m_ok = false;
            return nullptr;
        }
        const char *p = m_bytes.constData() + m_pos;
        m_pos += n;
        return p;
    }

    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

} // namespace

std::optional<ServerRequest> ServerRequest::read(const QByteArray &datagram)
{
    Reader in(datagram);
    if (in.u32() != DecoderMessages::Magic)
        return std::nullopt;
    in.u32(); // schema: every schema a server may choose reads the same here
    ServerRequest r;
    r.type = in.u32();
    r.id = in.utf8();
    if (!in.ok())
        return std::nullopt;
    switch (r.type) {
    case DecoderMessages::Reply:
        r.time = in.u32();
        r.snr = qint32(in.u32());
        r.deltaTime = in.dbl();
        r.deltaFrequency = in.u32();
        r.mode = in.utf8();
        r.message = in.utf8();
        r.lowConfidence = in.u8() == 1;
        if (!in.ok())
            return std::nullopt;
        if (!in.atEnd())
            r.modifiers = in.u8();
        return r;
    case DecoderMessages::Clear:
    case DecoderMessages::Close:
    case DecoderMessages::Replay:
    case DecoderMessages::HaltTx:
        return r;
    default:
        return std::nullopt;
    }
}
