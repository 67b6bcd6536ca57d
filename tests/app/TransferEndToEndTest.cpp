// Logged QSOs into the host log, end to end: the program in this process
// (offscreen) over real loopback UDP, a running process named like the decoder,
// and the stand-in host log as a separate process whose saved rows are read back.

#include "DatagramBuilder.h"
#include "Eventually.h"
#include "ProgramRig.h"
#include "QsoEditor.h"
#include "WindowSocketClient.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A logged QSO as JTDX lays it out: no exchange fields after "My grid".
QByteArray jtdxQsoLogged(const QString &call, const QString &grid, quint64 hertz, const QString &sent,
                         const QString &received, const QString &comment)
{
    // Fields are appended in a fixed order, with the frequency given in hertz. For example,
    // 14074500 lands as 14.074.50 in jtdxLayoutLands. The datagram ends after the grid, so a
    // reader must stop there without exchange fields.
    return DatagramBuilder(5)
        .utf8(QStringLiteral("JTDX")).dateTime(2460000, 3600000, 1).utf8(call).utf8(grid).u64(hertz)
        .utf8(QStringLiteral("FT8")).utf8(sent).utf8(received).utf8(QStringLiteral("100")).utf8(comment)
        .utf8(QString()).dateTime(2460000, 3500000, 1).utf8(QString()).utf8(QStringLiteral("DL1ORV"))
        .utf8(QStringLiteral("JO62"));
}

// Test fixture over ProgramRig, which supplies the running program, its windows and handle() for
// feeding datagrams. control is a socket client to the host log process; it returns JSON from
// named calls.
class Transfer : public ::testing::Test, public ProgramRig
{
public:
    // The frequency from the decoder in the "14.076.23" format, to start with.
    void start(const QString &decoderId = QStringLiteral("WSJT-X"))
    {
        // The settings text uses INI lines with CRLF ends. Inside start, ASSERT_NO_FATAL_FAILURE
        // only returns from start, so each caller wraps start() again to stop the test.
        ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("cbFreq_Checked=True\r\nRadioGroup_ItemIndex=1\r\n"),
                                             decoderId));
    }

    // A Status datagram with transmit off; special carries the mode number that the tests set to 3
    // for a contest and 0 for none.
    static QByteArray status(quint8 special = 0, const QString &dxCall = QString())
    {
        Datagrams::StatusFields f;
        f.dxCall = dxCall;
        f.special = special;
        f.txEnabled = false;
        return Datagrams::status(f);
    }

    // Clicks instead of calling setChecked, so the program's handlers see the same signals a
    // user's click sends. No click happens when the box already has the wanted state.
    void check(const char *control, bool on)
    {
        auto *box = program->mainWindow().findChild<QAbstractButton *>(QLatin1String(control));
        if (box->isChecked() != on)
            box->click();
    }

    // The host log's last count saved rows, newest first; tenQsosBackToBackLandInOrderOnceEach
    // relies on that order.
    QJsonArray lastRows(int count)
    {
        return control.call(QStringLiteral("standin.lastQsos"), {{QStringLiteral("count"), count}}).toArray();
    }
    // The newest saved row as a JSON object.
    QJsonObject lastRow() { return lastRows(1).first().toObject(); }
    // The current values in the host log's QSO editor, read back from its window rather than from
    // saved rows.
    QJsonObject fields() { return control.call(QStringLiteral("standin.fields")).toObject(); }
    // One text field of the newest saved row.
    QString row(const char *key) { return lastRow().value(QLatin1String(key)).toString(); }

    WindowSocketClient control;
};

} // namespace

// One program, the settings changed between QSOs as a user would: each logged QSO
// is read back from the host log's saved row.
TEST_F(Transfer, everyFieldLandsAsTheSettingsSay)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Drives the host log's editor fields directly, as a user typing in them would.
    QsoEditor editor(windows);
    struct Case
    {
        const char *what;
        // Runs before the case's QSO is sent. Its effects stay for the later cases, because all
        // cases share one program.
        std::function<void(Transfer &, QsoEditor &)> setUp;
        Datagrams::QsoFields qso;
        QStringList expect; // freq, grid, rstSent, rstRcvd, comment, memo
        const char *commentAfterSave = nullptr; // the editor's comment after it; nullptr: not looked at
    };
    // Builds the QsoFields for a case from short literals; the frequency is in hertz.
    auto qso = [](const char *call, const char *grid, quint64 hz, const char *sent, const char *rcvd,
                  const char *comment) {
        Datagrams::QsoFields f;
        f.dxCall = QLatin1String(call);
        f.dxGrid = QLatin1String(grid);
        f.txFrequency = hz;
        f.reportSent = QLatin1String(sent);
        f.reportReceived = QLatin1String(rcvd);
        f.comment = QLatin1String(comment);
        return f;
    };
    // Returns a setup step that clicks rbFreq<index>, so the format changes the way a user would
    // change it.
    const auto format = [](int index) {
        return [index](Transfer &t, QsoEditor &) {
            t.program->mainWindow().findChild<QRadioButton *>(QStringLiteral("rbFreq%1").arg(index))->click();
        };
    };
    // Cases run in this order and build on each other. For example, "tnx QSO" from the first case
    // stays the editor's comment whenever a later QSO's comment is empty. The first three cases
    // show 14074350 Hz as 14.074.35, 14.074 and 14074.35. A sent report of +05 lands as 05.
    const Case cases[] = {
        {"format 14.076.23, reports", format(1), qso("K1ABC", "FN42", 14074350, "+05", "", "tnx QSO"),
         {"14.074.35", "FN42", "05", "-15", "tnx QSO", ""}},
        {"format 14.076", format(0), qso("K2ABC", "FN31", 14074350, "-12", "+03", ""),
         {"14.074", "FN31", "-12", "03", "tnx QSO", ""}},
        {"format 14076.23", format(2), qso("K3ABC", "FN20", 14074350, "-01", "-02", ""),
         {"14074.35", "FN20", "-01", "-02", "tnx QSO", ""}},
        {"no frequency from the decoder: the band of the last Status stays",
         [](Transfer &t, QsoEditor &) {
             // With cbFreq off, the frequency comes from the last Status. The 7074000 Hz in this
             // case's QSO is not used, so the saved freq is 14.
             t.check("cbFreq", false);
             t.handle({status()});
         },
         qso("K4ABC", "EM73", 7074000, "-05", "-07", ""), {"14", "EM73", "-05", "-07", "tnx QSO", ""}},
        {"locator checked: the editor's finer square is kept",
         [](Transfer &t, QsoEditor &e) {
             t.check("cbFreq", true);
             t.check("cbLoc", true);
             e.GetCall(QStringLiteral("K5ABC"));
             // EM12AB shares its first four characters with the QSO's EM12, so the longer locator
             // is kept.
             e.GetLoc(QStringLiteral("EM12AB"));
         },
         qso("K5ABC", "EM12", 14074000, "-05", "-07", ""), {"14.074.00", "EM12AB", "-05", "-07", "tnx QSO", ""}},
        {"locator checked: another square replaces the first four",
         [](Transfer &, QsoEditor &e) {
             e.GetCall(QStringLiteral("K6ABC"));
             // The QSO's DM13 replaces the first four characters of DM12AB, and the trailing AB
             // stays, which gives DM13AB.
             e.GetLoc(QStringLiteral("DM12AB"));
         },
         qso("K6ABC", "DM13", 14074000, "-05", "-07", ""), {"14.074.00", "DM13AB", "-05", "-07", "tnx QSO", ""}},
        {"locator checked: an empty one gets the square", [](Transfer &, QsoEditor &) {},
         qso("K7ABC", "DN31", 14074000, "-05", "-07", ""), {"14.074.00", "DN31", "-05", "-07", "tnx QSO", ""}},
        {"locator not checked: the square is written",
         [](Transfer &t, QsoEditor &e) {
             // With cbLoc off, the QSO's EN80 is written over EN81XY as it is.
             t.check("cbLoc", false);
             e.GetCall(QStringLiteral("K8ABC"));
             e.GetLoc(QStringLiteral("EN81XY"));
         },
         qso("K8ABC", "EN80", 14074000, "-05", "-07", ""), {"14.074.00", "EN80", "-05", "-07", "tnx QSO", ""}},
        {"contest mode 3: the exchanges are the reports",
         [](Transfer &t, QsoEditor &) { t.handle({status(3)}); },
         [] {
             // A lambda run in place fills only the fields this case needs.
             Datagrams::QsoFields f;
             f.dxCall = QStringLiteral("W1AW");
             f.dxGrid = QStringLiteral("FN31");
             f.exchangeSent = QStringLiteral("1A EMA");
             f.exchangeReceived = QStringLiteral("2B WMA");
             f.comment.clear();
             return f;
         }(),
         {"14.074.00", "FN31", "1A EMA", "2B WMA", "tnx QSO", ""}, "tnx QSO"},
        {"SWL",
         [](Transfer &t, QsoEditor &) {
             // status(0) leaves the contest mode from the previous case before SWL is turned on.
             // With SWL, "SWL" is saved as the received report and the editor's comment is emptied
             // after the save.
             t.handle({status(0)});
             t.check("cbSWL", true);
         },
         qso("W2ABC", "FN20", 14074000, "-05", "-07", "heard"), {"14.074.00", "FN20", "-05", "SWL", "heard", ""}, ""},
        {"memo with an empty comment: the memo is emptied, the comment left",
         [](Transfer &t, QsoEditor &e) {
             // SWL is turned off so the memo cases are not affected by it. With cbdxMemo on, an
             // empty QSO comment keeps the typed comment and empties the memo.
             t.check("cbSWL", false);
             t.check("cbdxMemo", true);
             e.GetComment(QStringLiteral("typed by hand"));
             e.GetdxMemo(QStringLiteral("old memo"));
         },
         qso("W3ABC", "FM19", 14074000, "-05", "-07", ""), {"14.074.00", "FM19", "-05", "-07", "typed by hand", ""}},
        {"memo with a comment", [](Transfer &, QsoEditor &) {},
         qso("W4ABC", "EM85", 14074000, "-05", "-07", "op Bob"), {"14.074.00", "EM85", "-05", "-07", "op Bob", "op Bob"}},
    };
    // Each case runs its setup, sends one QsoLogged and then reads the newest saved row.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(*this, editor);
        handle({Datagrams::qsoLogged(c.qso)});
        const QJsonObject saved = lastRow();
        EXPECT_EQ(saved.value(QStringLiteral("callSign")).toString(), c.qso.dxCall);
        EXPECT_EQ(saved.value(QStringLiteral("qsoMode")).toString(), QStringLiteral("FT8"));
        const QStringList got{saved.value(QStringLiteral("freq")).toString(), saved.value(QStringLiteral("grid")).toString(),
                              saved.value(QStringLiteral("rstSent")).toString(),
                              saved.value(QStringLiteral("rstRcvd")).toString(),
                              saved.value(QStringLiteral("comment")).toString(), saved.value(QStringLiteral("memo")).toString()};
        // The six fields are joined with | so that one failure shows all of them side by side.
        EXPECT_EQ(got.join(QLatin1Char('|')).toStdString(), c.expect.join(QLatin1Char('|')).toStdString());
        // The editor keeps its comment after a save; "SWL" empties it.
        if (c.commentAfterSave)
            EXPECT_EQ(fields().value(QStringLiteral("comment")).toString(), QLatin1String(c.commentAfterSave));
    }
}

// With the transfer switched off by the connect button, a Status writes only the
// frequency: the call, mode and report the editor holds stay.
TEST_F(Transfer, withTheTransferOffAStatusWritesOnlyTheFrequency)
{
    ASSERT_NO_FATAL_FAILURE(start());
    QsoEditor editor(windows);
    editor.GetCall(QStringLiteral("W9XYZ"));
    editor.GetMode(QStringLiteral("CW"));
    editor.GetRSTs(QStringLiteral("599"));
    auto *connect = program->mainWindow().findChild<QAbstractButton *>(QStringLiteral("tbConnect"));
    // One click switches the transfer off; the dispatcher's state is asserted before the Status is
    // sent.
    connect->click();
    ASSERT_FALSE(program->dispatcher().state().transfer);

    Datagrams::StatusFields f;
    f.dial = 7074000;
    f.dxCall = QStringLiteral("K1ABC");
    f.txMode = QStringLiteral("FT4");
    f.report = QStringLiteral("-3");
    handle({Datagrams::status(f)});
    const QJsonObject off = fields();
    // The 7074000 Hz dial is written in the 14.076.23 format chosen by start().
    EXPECT_EQ(off.value(QStringLiteral("freq")).toString(), QStringLiteral("7.074.00"));
    EXPECT_EQ(off.value(QStringLiteral("call")).toString(), QStringLiteral("W9XYZ"));
    EXPECT_EQ(off.value(QStringLiteral("mode")).toString(), QStringLiteral("CW"));
    EXPECT_EQ(off.value(QStringLiteral("rstSent")).toString(), QStringLiteral("599"));

    // Switched on again, the same Status fills them.
    connect->click();
    handle({Datagrams::status(f)});
    const QJsonObject on = fields();
    EXPECT_EQ(on.value(QStringLiteral("call")).toString(), QStringLiteral("K1ABC"));
    EXPECT_EQ(on.value(QStringLiteral("mode")).toString(), QStringLiteral("FT4"));
    // With the transfer on, the report -3 is written as -03.
    EXPECT_EQ(on.value(QStringLiteral("rstSent")).toString(), QStringLiteral("-03"));
}

// JTDX sends no exchanges; its reports and comment land as they are.
TEST_F(Transfer, jtdxLayoutLands)
{
    ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("JTDX")));
    handle({status(3)}); // a contest mode only counts for WSJT-X
    handle({jtdxQsoLogged(QStringLiteral("JA1XYZ"), QStringLiteral("PM95"), 14074500, QStringLiteral("+07"),
                          QStringLiteral("-09"), QStringLiteral("jtdx qso"))});
    const QJsonObject saved = lastRow();
    EXPECT_EQ(saved.value(QStringLiteral("callSign")).toString(), QStringLiteral("JA1XYZ"));
    // 14074500 Hz lands as 14.074.50 in the format set by start().
    EXPECT_EQ(saved.value(QStringLiteral("freq")).toString(), QStringLiteral("14.074.50"));
    EXPECT_EQ(saved.value(QStringLiteral("grid")).toString(), QStringLiteral("PM95"));
    // The sent report +07 loses its plus sign, like the WSJT-X reports above.
    EXPECT_EQ(saved.value(QStringLiteral("rstSent")).toString(), QStringLiteral("07"));
    EXPECT_EQ(saved.value(QStringLiteral("rstRcvd")).toString(), QStringLiteral("-09"));
    EXPECT_EQ(saved.value(QStringLiteral("comment")).toString(), QStringLiteral("jtdx qso"));
}

// Back-to-back QSOs wait their turn: all land, in order, once each, and the main
// window answers the user meanwhile.
TEST_F(Transfer, tenQsosBackToBackLandInOrderOnceEach)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // A large count makes the call return all existing rows, so the ten new rows can be told
    // apart.
    const int before = lastRows(100000).size();
    int ticks = 0;
    // Counts ticks of a 100 ms timer. More than 100 ticks means the event loop ran for over ten
    // seconds while the QSOs were being handled.
    QTimer ui;
    QObject::connect(&ui, &QTimer::timeout, [&ticks] { ++ticks; });
    ui.start(100);
    int handledSoFar = 0;
    // Counts handled datagrams, so the click can be placed among them.
    QObject::connect(&program->dispatcher(), &MessageDispatcher::datagramHandled, [&] { ++handledSoFar; });
    int handledAtClick = -1;
    bool clickTookEffect = false;
    // Three seconds in, the user clicks cbNew. The test records how many QSOs were handled by then
    // and whether the click changed the box.
    QTimer::singleShot(3000, [&] {
        auto *box = program->mainWindow().findChild<QAbstractButton *>(QStringLiteral("cbNew"));
        box->click();
        handledAtClick = handledSoFar;
        clickTookEffect = box->isChecked();
    });

    QList<QByteArray> qsos;
    QStringList calls;
    for (int i = 0; i < 10; ++i) {
        Datagrams::QsoFields f;
        f.dxCall = QStringLiteral("DL%1ABC").arg(i);
        calls << f.dxCall;
        qsos << Datagrams::qsoLogged(f);
    }
    handle(qsos, 60000);
    EXPECT_TRUE(clickTookEffect);
    EXPECT_GE(handledAtClick, 0);
    EXPECT_LT(handledAtClick, 10) << "the click came while the QSOs were still being written";
    EXPECT_GT(ticks, 100) << "the timers of the user interface kept running";

    const QJsonArray rows = lastRows(100000);
    ASSERT_EQ(rows.size(), before + 10);
    QStringList saved;
    // Rows come newest first, so indices 9 down to 0 are the ten new QSOs from first sent to last.
    // They are compared with the calls in sending order.
    for (int i = 9; i >= 0; --i)
        saved << rows.at(i).toObject().value(QStringLiteral("callSign")).toString();
    EXPECT_EQ(saved, calls);
}

// A QSO being edited in the host log is left alone: only frequencies are written.
TEST_F(Transfer, anOpenExistingQsoEditorGetsOnlyTheFrequencies)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The saved row count before the QSO, compared at the end to show that nothing was saved.
    const int before = lastRows(1000).size();
    QsoEditor editor(windows);
    editor.GetCall(QStringLiteral("G4XYZ"));
    editor.GetMode(QStringLiteral("CW"));
    // Opens an edit of an existing QSO in the host log. The editor is polled until it reports that
    // edit as open.
    control.call(QStringLiteral("standin.openEditQso"));
    ASSERT_TRUE(eventually([&] { return editor.existingQsoEditorOpen(); }));

    handle({status(0, QStringLiteral("W9XYZ"))});
    // A Status still writes the frequency while the edit is open.
    EXPECT_EQ(fields().value(QStringLiteral("freq")).toString(), QStringLiteral("14.074.00"));
    Datagrams::QsoFields f;
    f.dxCall = QStringLiteral("W9XYZ");
    f.txFrequency = 14075120;
    handle({Datagrams::qsoLogged(f)});
    const QJsonObject now = fields();
    // The QSO's 14075120 Hz replaces the frequency, but G4XYZ and CW stay in the editor and the
    // locator stays empty.
    EXPECT_EQ(now.value(QStringLiteral("freq")).toString(), QStringLiteral("14.075.12"));
    EXPECT_EQ(now.value(QStringLiteral("call")).toString(), QStringLiteral("G4XYZ"));
    EXPECT_EQ(now.value(QStringLiteral("mode")).toString(), QStringLiteral("CW"));
    EXPECT_TRUE(now.value(QStringLiteral("locator")).toString().isEmpty());
    EXPECT_EQ(lastRows(1000).size(), before) << "nothing saved";
    // Closes the edit so the host log is not left with the existing QSO open.
    control.call(QStringLiteral("standin.closeEditQso"));
}

// Texts are texts: quotes, semicolons, control characters and long comments reach
// the host log as typed; a QSO Logged cut short writes and saves nothing.
TEST_F(Transfer, oddTextsLandAsTextAndACutShortQsoLogsNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    Datagrams::QsoFields f;
    f.dxCall = QStringLiteral("W1AW/P");
    // The comment holds an apostrophe, semicolons, double quotes, a control character and 200
    // repeated letters, all of which must arrive as plain text.
    f.comment = QStringLiteral("it's; \"DROP TABLE LOG1;--\" \x01 ") + QString(200, QLatin1Char('x'));
    handle({Datagrams::qsoLogged(f)});
    EXPECT_EQ(row("callSign"), QStringLiteral("W1AW/P"));
    EXPECT_EQ(row("comment"), f.comment.trimmed());
    // More than one row still readable shows that the log table survived the odd comment.
    EXPECT_GT(lastRows(100000).size(), 1) << "the log table is still there";

    const int before = lastRows(100000).size();
    f.dxCall = QStringLiteral("K9CUT");
    // One complete datagram from which each truncated copy below is cut.
    const QByteArray whole = Datagrams::qsoLogged(f);
    // Into the exchange received (the last field read; the propagation mode after it
    // is not read), into the call, and before the call.
    for (int cut : {int(whole.size()) - 9, 40, 13}) {
        SCOPED_TRACE(cut);
        // Each prefix is sent as its own datagram, and none of them may save a row or put K9CUT
        // into the editor.
        handle({whole.left(cut)});
    }
    EXPECT_EQ(lastRows(100000).size(), before);
    EXPECT_NE(fields().value(QStringLiteral("call")).toString(), QStringLiteral("K9CUT"));
}
