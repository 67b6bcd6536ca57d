#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Responsibility: one QSO row of a host log's log table, as the stand-in and the
// sample data generator write it.
struct QsoRecord
{
    QString callSign;
    QDate qsoDate;            // UTC
    QTime qsoTime;            // UTC
    QString digiBand;         // band label: "1.8" … "432"
    QString freq;             // frequency text as typed or pushed into the editor
    QString qsoMode;
    QString rstSent;
    QString rstRcvd;
    QString grid;
    QString comment;
    QString memo;
    QString dxccPrefix;       // entity prefix from the country files; empty when unknown
    QString continent;        // two letters
    bool validDx = false;     // counts for DXCC
    bool lotwRec = false;     // confirmed by LoTW
    bool qslReceQslcc = false; // confirmed by eQSL
    bool qslRec = false;      // confirmed by paper QSL
    bool qslSent = false;
    QString iota;             // island reference (EU-005), award key column
    QString name;
};
