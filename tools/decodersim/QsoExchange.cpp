#include "QsoExchange.h"

QsoExchange::QsoExchange(const Setup &setup) : m_setup(setup)
{
    const QString to = m_setup.call + QLatin1Char(' ') + m_setup.myCall + QLatin1Char(' ');
    const QString back = m_setup.myCall + QLatin1Char(' ') + m_setup.call + QLatin1Char(' ');
    if (m_setup.contest) {
        m_ours = {to + m_setup.myExchange, to + QStringLiteral("RR73")};
        m_theirs = {back + QStringLiteral("R ") + m_setup.theirExchange};
    } else {
        m_ours = {(to + m_setup.myGrid).trimmed(), to + QLatin1Char('R') + reportSent(), to + QStringLiteral("73")};
        m_theirs = {back + m_setup.reportFromThem, back + QStringLiteral("RR73")};
    }
}

QString QsoExchange::ourMessage() const
{
    return m_ours.value(m_step);
}

bool QsoExchange::ourMessageEnds() const
{
    return m_step == m_ours.size() - 1;
}

QString QsoExchange::partnerMessage() const
{
    return m_theirs.value(m_step);
}

void QsoExchange::ourMessageSent()
{
    m_ourTurn = false;
}

void QsoExchange::partnerMessageHeard()
{
    m_ourTurn = true;
    ++m_step;
}

QString QsoExchange::reportText(qint32 snr)
{
    return QString::asprintf("%+03d", snr);
}
