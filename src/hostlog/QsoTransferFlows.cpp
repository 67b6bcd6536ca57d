#include "QsoTransferFlows.h"

#include "FrequencyText.h"
#include "GridMapView.h"
#include "IntakeState.h"
#include "QsoEditor.h"
#include "QsoLoggedMessage.h"
#include "TransferSettings.h"

namespace {
// The host log needs a moment between the callsign and the save, and before the
// comment is emptied after a save.
constexpr quint32 EditorWait = 1000;
} // namespace

QsoTransferFlows::QsoTransferFlows(QsoEditor &editor, const TransferSettings &settings, GridMapView *map, Wait wait)
    : m_editor(editor)
    , m_settings(settings)
    , m_map(map)
    , m_wait(std::move(wait))
{
}

void QsoTransferFlows::frequencyPush(const IntakeState &state)
{
    // The band when the frequency itself is not wanted (empty outside every band).
    m_editor.GetFreq(m_settings.cbFreq() ? state.edmhz.trimmed() : state.currentBand);
}

void QsoTransferFlows::statusPrefill(const IntakeState &state)
{
    // An existing QSO being edited is not to be overwritten.
    if (m_editor.existingQsoEditorOpen())
        return;
    m_editor.GetMode(state.edmode.trimmed());
    const QString call = state.edcall.trimmed();
    const QString shown = m_editor.editorCall();
    if (shown.isEmpty() || shown != call)
        m_editor.GetCall(call);
    m_editor.GetRSTs(state.edraport.trimmed());
}

QString QsoTransferFlows::reportText(const QString &report)
{
    QString text = report;
    const qsizetype plus = text.indexOf(QLatin1Char('+'));
    if (plus >= 0)
        text.remove(plus, 1);
    return text.isEmpty() ? QStringLiteral("-15") : text;
}

std::optional<QString> QsoTransferFlows::checkedLocator(const QString &editorLocator, const QString &dxGrid)
{
    if (editorLocator.isEmpty())
        return dxGrid;
    if (editorLocator.contains(dxGrid))
        return std::nullopt;
    // The logged square with the editor's finer subsquare kept.
    return dxGrid + editorLocator.mid(4);
}

void QsoTransferFlows::qsoLogged(const QsoLoggedMessage &qso, const IntakeState &state)
{
    if (m_map && m_map->isShowing())
        m_map->ShowGridOnline(qso.dxGrid);
    if (m_settings.cbFreq() && !state.edmhz.isEmpty())
        m_editor.GetFreq(FrequencyText::FreqText(qso.txFrequency, m_settings.freqFormatIndex()));
    QString sent = reportText(qso.reportSent);
    QString received = reportText(qso.reportReceived);
    const bool wsjtx = state.decoderIsWsjtx();

    // An existing QSO being edited is not to be overwritten.
    if (m_editor.existingQsoEditorOpen())
        return;
    // The QSO goes whole into the editor it was begun in, or not at all: an editor
    // that is closed or opened, or a host log started anew, while the transfer
    // waits ends it there, so no half of it is saved or left for the next QSO.
    const QsoEditor::Handle editor = m_editor.editorWindow();
    const auto sameEditor = [&] { return m_editor.editorWindow() == editor; };
    if (!qso.mode.isEmpty())
        m_editor.GetMode(qso.mode);
    const QString shown = m_editor.editorCall();
    if (shown.isEmpty() || shown != qso.dxCall) {
        if (!qso.dxCall.isEmpty())
            m_editor.GetCall(qso.dxCall);
        // The editor fills in what it knows of the call meanwhile.
        m_wait(EditorWait);
        if (!sameEditor())
            return;
    }
    const QString editorLocator = m_editor.editorLocator();
    if (!qso.dxGrid.isEmpty()) {
        if (m_settings.cbLoc()) {
            if (const std::optional<QString> loc = checkedLocator(editorLocator, qso.dxGrid))
                m_editor.GetLoc(*loc);
        } else {
            m_editor.GetLoc(qso.dxGrid);
        }
    }
    // Contest modes log their exchanges in place of the reports.
    if (wsjtx && state.specialOperationMode >= 1 && state.specialOperationMode <= 4) {
        sent = qso.exchangeSent;
        received = qso.exchangeReceived;
    }
    if (!sent.isEmpty())
        m_editor.GetRSTs(sent);
    if (!received.isEmpty())
        m_editor.GetRSTr(m_settings.cbSWL() ? QStringLiteral("SWL") : received);
    if (!qso.comment.isEmpty())
        m_editor.GetComment(qso.comment);
    if (m_settings.cbdxMemo())
        m_editor.GetdxMemo(qso.comment);
    m_wait(EditorWait);
    if (!sameEditor())
        return;
    m_editor.pressSave();
    if (m_settings.cbSWL()) {
        m_wait(EditorWait);
        if (sameEditor())
            m_editor.GetComment(QString());
    }
}
