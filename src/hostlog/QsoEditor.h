#pragma once

#include "WindowSystem.h"

#include <QString>
#include <QStringList>

// Responsibility: fills and reads the host log's new-QSO editor the way a user
// would, field by field through its windows, and clicks its save button. Every
// operation walks to its field afresh; with the editor closed all of them do
// nothing and reads give empty text.
//
// The editor's window tree, by class and child order:
//   E  = the top-level TfmEditNewQso; P1 = E's first TPanel, P2 = E's second.
//   panel A = P1 when P1 has a TPanel child, else P2.
//   field panel = the 4th TPanel of panel A; alternatives: the 3rd TPanel of P1
//   and the 3rd TPanel of P2. The save tool bar is E's first TToolBar after P1.
class QsoEditor
{
public:
    using Handle = WindowSystem::Handle;

    explicit QsoEditor(WindowSystem &windows);

    void GetCall(const QString &call);
    void GetLoc(const QString &loc);
    void GetRSTr(const QString &rstr);
    void GetRSTs(const QString &rsts);
    void GetMode(const QString &mode);
    void GetFreq(const QString &mhz);
    void GetComment(const QString &comment);
    void GetdxMemo(const QString &comment);

    // What the editor shows: at most 9 characters, as read into a 10-character buffer.
    QString editorCall();
    QString editorLocator();

    // The new-QSO editor window itself (0 when it is not open). Another handle means
    // another editor: closed and opened again, or the host log started anew.
    Handle editorWindow();

    // An editor of an existing QSO (TfmEditQso) is open.
    bool existingQsoEditorOpen();

    // Left button press and release on the save tool bar, which saves the QSO.
    void pressSave();

    // The items of the editor's band selectors, in order (the frequency combo of
    // the field panel, then of the two alternative panels).
    QStringList bandList();

private:
    struct Panels
    {
        Handle editor = 0;
        Handle p1 = 0;
        Handle p2 = 0;
        Handle field = 0;
    };

    Handle nthChild(Handle parent, const QString &className, int n);
    Panels walk();
    void write(const QString &className, int n, bool alternatives, const QString &text);
    QString read(const QString &className, int n);
    QStringList comboItems(Handle combo);

    WindowSystem &m_windows;
};
