#include "QsoJson.h"

QJsonObject QsoJson::toJson(const QsoRecord &q)
{
    return QJsonObject{
        {QStringLiteral("callSign"), q.callSign},
        {QStringLiteral("qsoDate"), q.qsoDate.toString(Qt::ISODate)},
        {QStringLiteral("qsoTime"), q.qsoTime.toString(QStringLiteral("HH:mm:ss"))},
        {QStringLiteral("digiBand"), q.digiBand},
        {QStringLiteral("freq"), q.freq},
        {QStringLiteral("qsoMode"), q.qsoMode},
        {QStringLiteral("rstSent"), q.rstSent},
        {QStringLiteral("rstRcvd"), q.rstRcvd},
        {QStringLiteral("grid"), q.grid},
        {QStringLiteral("comment"), q.comment},
        {QStringLiteral("memo"), q.memo},
        {QStringLiteral("dxccPrefix"), q.dxccPrefix},
        {QStringLiteral("continent"), q.continent},
        {QStringLiteral("validDx"), q.validDx},
        {QStringLiteral("lotwRec"), q.lotwRec},
        {QStringLiteral("qslReceQslcc"), q.qslReceQslcc},
        {QStringLiteral("qslRec"), q.qslRec},
        {QStringLiteral("qslSent"), q.qslSent},
        {QStringLiteral("iota"), q.iota},
        {QStringLiteral("name"), q.name},
    };
}
