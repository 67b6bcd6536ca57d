#include "QsoLoggedMessage.h"

#include "DatagramReader.h"
#include "TextTrim.h"

QsoLoggedMessage QsoLoggedMessage::read(DatagramReader &r, bool wsjtxFields)
{
    QsoLoggedMessage m;
    r.ReadUtf8();       // Id
    r.SkipDateTime();   // date & time off
    m.dxCall = TrimText(r.ReadUtf8());
    m.dxGrid = TrimText(r.ReadUtf8());
    m.txFrequency = r.ReadQuint64();
    m.mode = TrimText(r.ReadUtf8());
    m.reportSent = TrimText(r.ReadUtf8());
    m.reportReceived = TrimText(r.ReadUtf8());
    r.ReadUtf8();       // Tx power
    m.comment = TrimText(r.ReadUtf8());
    if (!wsjtxFields)
        return m;
    r.ReadUtf8();       // Name
    r.SkipDateTime();   // date & time on
    r.ReadUtf8();       // operator call
    r.ReadUtf8();       // my call
    r.ReadUtf8();       // my grid
    m.exchangeSent = TrimText(r.ReadUtf8());
    m.exchangeReceived = TrimText(r.ReadUtf8());
    m.hasExchange = true;
    return m;
}
