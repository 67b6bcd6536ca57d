#include "DecodeInterpreter.h"

#include "ActivityGrid.h"
#include "CallsignCheck.h"
#include "DecodeLookups.h"
#include "DecodeMessage.h"
#include "DecodeSettings.h"
#include "IntakeState.h"
#include "MessageWords.h"
#include "TextTrim.h"
#include "UserLists.h"

#include <algorithm>
#include <chrono>

namespace {

// A pause longer than this means the decodes of a new period have begun: FT4's
// periods last 7.5 s, FT8's 15 s.
quint32 freshStartAfter(const QString &currentMode)
{
    return currentMode == QLatin1String("FT4") ? 3000 : 7000;
}

// The word between CQ and the callsign. The protocol packs a CQ modifier of one to
// four letters ("CQ DX", "CQ POTA", "CQ E") or of three digits ("CQ 123"); no
// callsign looks like either, as a callsign has a letter and a digit. Any word of
// two characters and "TEST" have always been taken this way too.
bool isCqModifier(const QString &word)
{
    if (word.size() == 2 || word == QLatin1String("TEST"))
        return true;
    const auto all = [&word](auto test) { return std::all_of(word.cbegin(), word.cend(), test); };
    const auto letter = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    return (word.size() >= 1 && word.size() <= 4 && all(letter)) || (word.size() == 3 && all(digit));
}

} // namespace

DecodeInterpreter::DecodeInterpreter(const Ports &ports, TickSource ticks)
    : m_ports(ports)
    , m_ticks(std::move(ticks))
{
    Q_ASSERT(m_ports.activity && m_ports.lookups && m_ports.users && m_ports.settings && m_ticks);
}

quint32 DecodeInterpreter::SteadyTicks()
{
    using namespace std::chrono;
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void DecodeInterpreter::handleDecode(const DecodeMessage &decode, IntakeState &state)
{
    // Nothing is placed while the window is hidden, but the time is noted: the
    // pause that starts the window afresh is a pause in the decoder's traffic.
    if (!m_ports.activity->isShowing()) {
        state.LastSpotTime = m_ticks();
        return;
    }

    // Unsigned, so the difference stays right when the tick count wraps.
    const quint32 elapsed = quint32(m_ticks() - state.LastSpotTime);
    if (elapsed > freshStartAfter(state.currentMode))
        m_ports.activity->ClearGrid();

    placeEntry(decode, state);

    // Whatever became of the message (no callsign, filtered, a failed lookup), the
    // decode was heard. Taken after the lookups, so a slow database is no pause.
    state.LastSpotTime = m_ticks();
}

void DecodeInterpreter::placeEntry(const DecodeMessage &decode, IntakeState &state)
{
    ActivityGrid &activity = *m_ports.activity;
    const QString &message = decode.message;
    int position = 1;
    const QString first = MessageWords::NextWord(message, position);
    if (first.isEmpty())
        return;

    const bool cqOnly = activity.cqOnlyChecked();
    if (!cqOnly && !activity.allChecked())
        return;

    QString call;
    bool showAlways = false;
    if (first == QLatin1String("CQ") || first == QLatin1String("QRZ")) {
        state.cqFlag = true;
        const QString next = MessageWords::NextWord(message, position);
        if (isCqModifier(next)) {
            state.cqDirection = next;
            call = MessageWords::NextWord(message, position);
        } else {
            call = next;
        }
    } else {
        // One step of a QSO: "<to> <from> <report>", the sender second.
        call = MessageWords::NextWord(message, position);
        // A hashed callsign is sent as <K1ABC>.
        const qsizetype open = call.indexOf(QLatin1Char('<'));
        if (open >= 0) {
            call.remove(open, 1);
            const qsizetype close = call.indexOf(QLatin1Char('>'));
            if (close >= 0)
                call.remove(close, 1);
        }
        const QString third = MessageWords::NextWord(message, position);
        state.rr73Flag = third == QLatin1String("RR73") || third == QLatin1String("73");
        showAlways = !cqOnly;
    }
    if (!state.cqFlag && !state.rr73Flag && !showAlways)
        return;

    // Looked up before the callsign check, so every word that passed the menu is
    // looked up; a failed lookup skips the station silently.
    const QString mode = TrimText(state.edmode);
    const std::optional<int> find = m_ports.lookups->FindCall(call, state.currentBand, mode);
    if (!find)
        return;
    if (!CallsignCheck::IsValidCall(call))
        return;

    if (activity.lotwUsersChecked())
        state.lotwUser = m_ports.users->isLotwUser(call);
    if (activity.eqslUsersChecked())
        state.eqslUser = m_ports.users->isEqslUser(call);

    int locnew = 0;
    if (state.cqFlag && m_ports.settings->cbLocNew()) {
        // A CQ's word after the callsign is its locator.
        const QString locator = MessageWords::NextWord(message, position);
        const std::optional<bool> isNew = m_ports.lookups->WkdGrid(locator, mode);
        if (!isNew)
            return;
        locnew = *isNew ? 1 : 0;
    }

    // The modifier tells who is called (DX, a park, a summit), so it is shown;
    // a contest call's TEST is not.
    QString entry = call;
    if (!state.cqDirection.isEmpty() && state.cqDirection != QLatin1String("TEST"))
        entry += QLatin1Char(' ') + state.cqDirection;
    // JTDX marks its low-confidence decodes; the others' flag is not shown.
    if (state.decoderIsJtdx() && decode.lowConfidence)
        entry += QLatin1String(" *");
    activity.SaveStringGrid(entry, *find, locnew);
}
