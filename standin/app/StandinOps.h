#pragma once

#include "SocketOps.h"

class HostLogProgram;

// Responsibility: the stand-in's own socket operations ("standin." ops) for the
// control command and tests: what the editor holds, the newest saved QSOs, and
// switching logs, layouts and windows without going through the windows.
//
//   standin.fields        → {call, locator, rstRcvd, rstSent, mode, freq, comment,
//                            memo, alt1, alt2 (the compact panels' six fields, or
//                            null where the layout has none), standard}; null
//                            when the editor is closed
//   standin.lastQsos      {count} → the newest rows of the current log, newest first
//   standin.switchLog     {name} → bool
//   standin.setLayout     {standard: bool} → bool
//   standin.openEditor, standin.closeEditor, standin.openEditQso,
//   standin.closeEditQso  → true
//   standin.lockDatabase  {ms} → bool: the log database held locked that long
//   standin.currentLog    → the current log's name
//   standin.state         → {log, table, standard, omniRigOn, showOmniRig,
//                            rigWindowVisible, editor, editQso}
//   standin.quit          → true, then the program ends
class StandinOps : public SocketOps
{
public:
    explicit StandinOps(HostLogProgram &program);

    std::optional<QJsonValue> run(const QString &op, const QJsonObject &args) override;

private:
    QJsonValue fields() const;

    HostLogProgram &m_program;
};
