#include "DecoderMessages.h"

#include <QtEndian>

#include <cstring>

namespace {

class Writer
{
public:
    explicit Writer(QByteArray &bytes) : m_bytes(bytes) {}

    Writer &u32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        m_bytes.append(b, 4);
        return *this;
    }
    Writer &u64(quint64 v)
    {
        char b[8];
        qToBigEndian(v, b);
        m_bytes.append(b, 8);
        return *this;
    }
    Writer &i32(qint32 v) { return u32(quint32(v)); }
    Writer &u8(quint8 v)
    {
        m_bytes.append(char(v));
        return *this;
    }
    Writer &boolean(bool v) { return u8(v ? 1 : 0); }
    Writer &dbl(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        return u64(bits);
    }
    Writer &utf8(const QString &text)
    {
        if (text.isNull())
            return u32(0xFFFFFFFF);
        const QByteArray b = text.toUtf8();
        u32(quint32(b.size()));
        m_bytes.append(b);
        return *this;
    }
    Writer &dateTime(const QDateTime &t)
    {
        const QDateTime utc = t.toUTC();
        u64(quint64(utc.date().toJulianDay()));
        u32(quint32(utc.time().msecsSinceStartOfDay()));
        return u8(1);
    }

private:
    QByteArray &m_bytes;
};

QString bandName(quint64 hz)
{
    static const struct
    {
        quint64 low, high;
        const char *name;
    } bands[] = {
        {1800000, 2000000, "160m"},     {3500000, 4000000, "80m"},     {5060000, 5450000, "60m"},
        {7000000, 7300000, "40m"},      {10100000, 10150000, "30m"},   {14000000, 14350000, "20m"},
        {18068000, 18168000, "17m"},    {21000000, 21450000, "15m"},   {24890000, 24990000, "12m"},
        {28000000, 29700000, "10m"},    {50000000, 54000000, "6m"},    {70000000, 71000000, "4m"},
        {144000000, 148000000, "2m"},   {420000000, 450000000, "70cm"},
    };
    for (const auto &b : bands)
        if (hz >= b.low && hz <= b.high)
            return QLatin1String(b.name);
    return {};
}

QString adifField(const char *name, const QString &value)
{
    if (value.isEmpty())
        return {};
    return QStringLiteral("<%1:%2>%3 ").arg(QLatin1String(name)).arg(value.toUtf8().size()).arg(value);
}

} // namespace

DecoderMessages::DecoderMessages(const QString &id) : m_id(id) {}

QByteArray DecoderMessages::header(Type type) const
{
    QByteArray bytes;
    Writer(bytes).u32(Magic).u32(Schema).u32(type).utf8(m_id);
    return bytes;
}

QByteArray DecoderMessages::heartbeat(const QString &version, const QString &revision) const
{
    QByteArray bytes = header(Heartbeat);
    Writer(bytes).u32(MaximumSchema).utf8(version).utf8(revision);
    return bytes;
}

QByteArray DecoderMessages::status(const DecoderStatus &s) const
{
    QByteArray bytes = header(Status);
    Writer(bytes)
        .u64(s.dialFrequency)
        .utf8(s.mode)
        .utf8(s.dxCall)
        .utf8(s.report)
        .utf8(s.txMode)
        .boolean(s.txEnabled)
        .boolean(s.transmitting)
        .boolean(s.decoding)
        .u32(s.rxDf)
        .u32(s.txDf)
        .utf8(s.deCall)
        .utf8(s.deGrid)
        .utf8(s.dxGrid)
        .boolean(s.txWatchdog)
        .utf8(s.subMode)
        .boolean(s.fastMode)
        .u8(s.specialOperationMode)
        .u32(s.frequencyTolerance)
        .u32(s.trPeriod)
        .utf8(s.configurationName)
        .utf8(s.txMessage);
    return bytes;
}

QByteArray DecoderMessages::decode(const DecodedMessage &d) const
{
    QByteArray bytes = header(Decode);
    Writer(bytes)
        .boolean(d.isNew)
        .u32(d.time)
        .i32(d.snr)
        // Kept as a float by the decoder and widened only on the wire.
        .dbl(double(float(d.deltaTime)))
        .u32(d.deltaFrequency)
        .utf8(d.mode)
        .utf8(d.message)
        .boolean(d.lowConfidence)
        .boolean(d.offAir);
    return bytes;
}

QByteArray DecoderMessages::clear() const
{
    return header(Clear);
}

QByteArray DecoderMessages::qsoLogged(const LoggedQso &q) const
{
    QByteArray bytes = header(QsoLogged);
    Writer(bytes)
        .dateTime(q.timeOff)
        .utf8(q.dxCall)
        .utf8(q.dxGrid)
        .u64(q.txFrequency)
        .utf8(q.mode)
        .utf8(q.reportSent)
        .utf8(q.reportReceived)
        .utf8(q.txPower)
        .utf8(q.comments)
        .utf8(q.name)
        .dateTime(q.timeOn)
        .utf8(q.operatorCall)
        .utf8(q.myCall)
        .utf8(q.myGrid)
        .utf8(q.exchangeSent)
        .utf8(q.exchangeReceived)
        .utf8(q.propagationMode);
    return bytes;
}

QByteArray DecoderMessages::close() const
{
    return header(Close);
}

QByteArray DecoderMessages::loggedAdif(const LoggedQso &qso) const
{
    QByteArray bytes = header(LoggedAdif);
    Writer(bytes).utf8(adifText(qso));
    return bytes;
}

QString DecoderMessages::adifText(const LoggedQso &q)
{
    const QDateTime on = q.timeOn.toUTC();
    const QDateTime off = q.timeOff.toUTC();
    QString record = adifField("call", q.dxCall) + adifField("gridsquare", q.dxGrid) + adifField("mode", q.mode)
        + adifField("rst_sent", q.reportSent) + adifField("rst_rcvd", q.reportReceived)
        + adifField("qso_date", on.toString(QStringLiteral("yyyyMMdd")))
        + adifField("time_on", on.toString(QStringLiteral("HHmmss")))
        + adifField("qso_date_off", off.toString(QStringLiteral("yyyyMMdd")))
        + adifField("time_off", off.toString(QStringLiteral("HHmmss"))) + adifField("band", bandName(q.txFrequency))
        + adifField("freq", QString::number(double(q.txFrequency) / 1e6, 'f', 6))
        + adifField("station_callsign", q.myCall) + adifField("my_gridsquare", q.myGrid)
        + adifField("tx_pwr", q.txPower) + adifField("comment", q.comments) + adifField("name", q.name)
        + adifField("operator", q.operatorCall) + adifField("stx_string", q.exchangeSent)
        + adifField("srx_string", q.exchangeReceived) + adifField("prop_mode", q.propagationMode);
    return QStringLiteral("\n<adif_ver:5>3.1.0\n<programid:6>WSJT-X\n<EOH>\n") + record + QStringLiteral("<EOR>");
}
