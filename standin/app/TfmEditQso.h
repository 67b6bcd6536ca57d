#pragma once

#include "HostForm.h"

#include "QsoRecord.h"

// Responsibility: the host log's editor of an existing QSO, opened on the last
// QSO saved. While it is open, the logging companion keeps its hands off the
// new-QSO editor. The stand-in's log store keeps no changes to saved rows, so
// the fields are shown read-only. Destroyed on close.
class TfmEditQso : public HostForm
{
    Q_OBJECT
public:
    // qso: the row shown; null when the log has none.
    explicit TfmEditQso(const QsoRecord *qso, QWidget *parent = nullptr);
};
