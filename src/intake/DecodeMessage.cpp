#include "DecodeMessage.h"

#include "DatagramReader.h"

DecodeMessage DecodeMessage::read(DatagramReader &r)
{
    DecodeMessage m;
    m.id = r.ReadUtf8();
    m.rawDecode = r.bytesBetween(r.headerPosition(), r.position());
    m.isNew = r.ReadBool();
    if (!m.isNew)
        return m;
    const int resume = r.position();
    m.time = r.ReadTimeOfDay();
    m.snr = r.ReadQint32();
    m.deltaTime = r.ReadDouble();
    m.deltaFrequency = r.ReadQuint32();
    m.mode = r.ReadUtf8();
    m.message = r.ReadUtf8();
    m.lowConfidence = r.ReadBool();
    m.rawDecode += r.bytesBetween(resume, r.position());
    return m;
}
