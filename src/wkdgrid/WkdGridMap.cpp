#include "WkdGridMap.h"

#include "GridGeometry.h"
#include "GridIndex.h"
#include "GridLookup.h"
#include "LogLookups.h"
#include "SqlIdentifier.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// The confirmation of any kind: paper QSL, eQSL or LoTW.
const QString Confirmed = QStringLiteral(" AND (QSLReceQSLcc OR LoTWRec OR QSLRec)");

// The highest character: every text that begins with a value sorts below the
// value followed by it.
const QByteArray Last("\xF4\x8F\xBF\xBF"); // U+10FFFF in UTF-8

} // namespace

WkdGridMap::WkdGridMap(GridMapSurface &surface, QObject *parent)
    : QObject(parent)
    , m_surface(surface)
    , m_caption(GridCounts().caption(QString()))
{
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &WkdGridMap::runTurn);
}

WkdGridMap::~WkdGridMap()
{
    m_GridQuery.reset();
}

void WkdGridMap::setLog(LogLookups *lookups, GridLookup *grid)
{
    stopAll();
    m_GridQuery.reset();
    m_db = nullptr;
    m_lookups = lookups;
    m_grid = grid;
}

// The distinct values of UPPER(SUBSTR(Grid, 1, length)) among the QSOs of the mode
// with a grid (for the enlarged view: of its field), all or confirmed.
//
// Where an index orders the grids of a mode (GridIndex), the values are found by
// stepping through it from one to the next instead of reading every QSO: all grids
// that begin alike lie together, and the next value lies beyond the last text that
// begins with the one found (that text followed by the highest character, :last).
// A grid shorter than the length is a value of its own, and only itself is stepped
// over. A busy log then costs a look-up per value, not a read per QSO. A field's
// grids (for the enlarged view) are one stretch of the index only where it ignores
// letter case, as LIKE does. Without such an index the QSOs are read, as SELECT
// DISTINCT reads them.
QString WkdGridMap::statementText(Read read, const QString &table, GridIndex::Order order,
                                  const SqlDialect &dialect)
{
    const bool squares = read != Read::WorkedFields && read != Read::ConfirmedFields;
    const bool confirmed = read == Read::ConfirmedFields || read == Read::ConfirmedSquares || read == Read::ZoomConfirmed;
    const bool zoom = read == Read::ZoomWorked || read == Read::ZoomConfirmed;
    const int length = squares ? 4 : 2;
    const bool stepping = dialect.steppingThroughIndexes()
        && (zoom ? order == GridIndex::Order::IgnoringCase : order != GridIndex::Order::None);
    if (!stepping) {
        const QString rows = zoom ? QStringLiteral("QSOMode = :mode AND Grid LIKE :field") + dialect.likeEscapeClause()
                                  : QStringLiteral("Grid <> :g AND QSOMode = :mode");
        return QStringLiteral("SELECT DISTINCT %1 AS Main FROM %2 WHERE %3%4")
            .arg(dialect.upper(dialect.leading(QStringLiteral("Grid"), length)), table, rows,
                 confirmed ? Confirmed : QString());
    }
    const QString also = (zoom ? QStringLiteral(" AND Grid < :to") : QString()) + (confirmed ? Confirmed : QString());
    const QString next = QStringLiteral("SELECT SUBSTR(Grid,1,%1) FROM %2 WHERE QSOMode = :mode AND %3%4 "
                                        "ORDER BY Grid LIMIT 1")
                             .arg(length)
                             .arg(table);
    // DISTINCT once more: in an index of case-sensitive grids "KO" and "ko" are two
    // values of the steps and one of UPPER.
    return QStringLiteral("WITH RECURSIVE Prefix(v) AS (SELECT (%1) UNION ALL SELECT (%2) FROM Prefix "
                          "WHERE v IS NOT NULL) SELECT DISTINCT UPPER(v) AS Main FROM Prefix WHERE v IS NOT NULL")
        .arg(next.arg(QStringLiteral("Grid >= :from AND Grid <> :g"), also),
             next.arg(QStringLiteral("Grid > CASE WHEN LENGTH(v) < %1 THEN v ELSE v || :last END").arg(length),
                      also));
}

bool WkdGridMap::logUsable() const
{
    return m_lookups && m_lookups->isOpen() && !SqlIdentifier::quoted(m_lookups->currentLogTable()).isEmpty();
}

void WkdGridMap::FormShow()
{
    enqueue({Operation::Kind::Redraw, {}, {}, {}});
}

void WkdGridMap::FormClose()
{
    stopAll();
}

void WkdGridMap::LocMapMouseMove(int x, int y)
{
    m_HoverCell = GridGeometry::hoverCell(x, y);
}

void WkdGridMap::LocMapClick()
{
    enqueue({Operation::Kind::Zoom, m_HoverCell, {}, {}});
}

void WkdGridMap::ShowGridOnline(const QString &locator)
{
    const QString loc = locator.trimmed();
    if (loc.isEmpty() || !m_grid || !logUsable())
        return;
    const QString mode = m_mode ? m_mode() : QString();
    const auto fail = [this] {
        // Told outside of this call, as a message box would run the event loop here.
        QMetaObject::invokeMethod(this, [this, text = m_grid->lastError()] { emit failed(text); },
                                  Qt::QueuedConnection);
    };
    const std::optional<bool> fieldWorked = m_grid->isWorked(loc.left(2), mode);
    if (!fieldWorked)
        return fail();
    Operation op{Operation::Kind::Online, {}, loc, GridMapSurface::Mark::NewField, ++m_decisions};
    if (*fieldWorked) {
        const std::optional<bool> squareWorked = m_grid->isWorked(loc, mode);
        if (!squareWorked)
            return fail();
        if (*squareWorked)
            return;
        op.mark = GridMapSurface::Mark::NewSquare;
    }
    enqueue(op);
}

void WkdGridMap::enqueue(Operation op)
{
    const auto waitingRedraw = [](const Operation &o) { return o.kind == Operation::Kind::Redraw; };
    if (op.kind == Operation::Kind::Redraw && std::any_of(m_waiting.begin(), m_waiting.end(), waitingRedraw))
        return;
    m_waiting.push_back(std::move(op));
    if (!m_running && !m_inTurn)
        runTurn();
    else
        schedule();
}

void WkdGridMap::schedule()
{
    if (!m_turn.isActive())
        m_turn.start();
}

void WkdGridMap::runTurn()
{
    if (m_inTurn) {
        schedule();
        return;
    }
    m_inTurn = true;
    QElapsedTimer clock;
    clock.start();
    const qint64 budget = qint64(m_budget.count()) * 1000;
    bool worked = false;
    while (clock.nsecsElapsed() < budget) {
        if (!m_running) {
            if (m_waiting.empty())
                break;
            Operation op = std::move(m_waiting.front());
            m_waiting.pop_front();
            begin(std::move(op));
        } else if (!m_running->reading) {
            if (m_running->reads.empty())
                endOperation();
            else
                openRead();
        } else {
            takeRow();
        }
        worked = true;
    }
    m_longestTurn = std::max(m_longestTurn, std::chrono::microseconds(clock.nsecsElapsed() / 1000));
    m_inTurn = false;
    if (worked)
        emit drawn();
    if (isBusy())
        schedule();
    else if (worked)
        emit idle();
}

void WkdGridMap::begin(Operation op)
{
    m_running.emplace();
    Running &r = *m_running;
    r.op = std::move(op);
    r.mode = m_mode ? m_mode() : QString();
    r.modeU8 = r.mode.toUtf8();
    const bool query = !r.mode.isEmpty() && logUsable();
    switch (r.op.kind) {
    case Operation::Kind::Redraw:
        m_surface.startMap();
        m_counts = {};
        m_fieldsRead = {};
        m_squaresRead = {};
        if (query)
            r.reads = {Read::WorkedFields, Read::ConfirmedFields, Read::WorkedSquares, Read::ConfirmedSquares};
        break;
    case Operation::Kind::Zoom:
        m_ZoomField = GridGeometry::fieldAt(r.op.hover);
        m_surface.startZoom(r.op.hover, m_ZoomField);
        emit zoomOpened();
        r.fieldU8 = m_ZoomField.toUtf8();
        r.fieldEndU8 = r.fieldU8 + Last;
        if (query)
            r.reads = {Read::ZoomWorked, Read::ZoomConfirmed};
        break;
    case Operation::Kind::Online: {
        m_surface.MarkGridCell(r.op.locator, r.op.mark);
        const QString upper = r.op.locator.toUpper();
        if (!m_squaresRead.holds(r.op, upper.left(4)))
            ++m_counts.WkdSquareCount;
        if (r.op.mark == GridMapSurface::Mark::NewField && !m_fieldsRead.holds(r.op, upper.left(2)))
            ++m_counts.WkdFieldCount;
        break;
    }
    }
}

bool WkdGridMap::openRead()
{
    Running &r = *m_running;
    if (!logUsable()) {
        r.reads.clear();
        return false;
    }
    if (!m_db || m_dbGeneration != m_lookups->generation()) {
        // The connection, asked again only when the lookups changed it.
        m_db = m_lookups->connection();
        if (!m_db) {
            abandon(QStringLiteral("The log database is not open."));
            return false;
        }
        m_dbGeneration = m_lookups->generation();
    }
    const Read read = r.reads.front();
    const QString table = m_lookups->currentLogTable();
    const GridIndex::Order order = GridIndex::orderOf(m_db, table);
    QString error;
    m_GridQuery = m_db->prepare(statementText(read, m_db->dialect().identifier(table), order, m_db->dialect()), &error);
    if (!m_GridQuery) {
        abandon(error);
        return false;
    }
    // Rows without a grid are left out by "Grid <> :g", :g bound to the empty text.
    // (Each statement has some of these parameters; the others are not bound.)
    static const QByteArray noGrid("");
    const bool zoom = read == Read::ZoomWorked || read == Read::ZoomConfirmed;
    if (zoom)
        r.fieldPatternU8 = GridLookup::likePrefix(m_ZoomField, m_db->dialect()).toUtf8();
    m_GridQuery->bind(":mode", r.modeU8);
    m_GridQuery->bind(":g", noGrid);
    m_GridQuery->bind(":last", Last);
    m_GridQuery->bind(":from", zoom ? r.fieldU8 : noGrid);
    m_GridQuery->bind(":to", r.fieldEndU8);
    m_GridQuery->bind(":field", r.fieldPatternU8);
    r.reading = true;
    r.rows = 0;
    if (CountedRead *counted = countedRead(read)) {
        counted->openedAt = m_decisions;
        counted->values.clear();
    }
    return true;
}

WkdGridMap::CountedRead *WkdGridMap::countedRead(Read read)
{
    switch (read) {
    case Read::WorkedFields:
        return &m_fieldsRead;
    case Read::WorkedSquares:
        return &m_squaresRead;
    default:
        return nullptr;
    }
}

void WkdGridMap::takeRow()
{
    Running &r = *m_running;
    switch (m_GridQuery->step()) {
    case LogStatement::Step::Row:
        ++r.rows;
        switch (r.reads.front()) {
        case Read::WorkedFields:
            m_fieldsRead.values.insert(m_GridQuery->columnText(0));
            m_surface.MarkGridCell(m_GridQuery->columnText(0), GridMapSurface::Mark::WorkedField);
            break;
        case Read::ConfirmedFields:
            m_surface.MarkGridCell(m_GridQuery->columnText(0), GridMapSurface::Mark::ConfirmedField);
            break;
        case Read::ZoomWorked:
            m_surface.MarkGridCell(m_GridQuery->columnText(0), GridMapSurface::Mark::WorkedSquare);
            break;
        case Read::ZoomConfirmed:
            m_surface.MarkGridCell(m_GridQuery->columnText(0), GridMapSurface::Mark::ConfirmedSquare);
            break;
        case Read::WorkedSquares:
            m_squaresRead.values.insert(m_GridQuery->columnText(0));
            break; // counted only, not drawn
        case Read::ConfirmedSquares:
            break; // counted only
        }
        break;
    case LogStatement::Step::Done:
        endRead();
        break;
    case LogStatement::Step::Failed:
        abandon(m_GridQuery->lastError());
        break;
    }
}

void WkdGridMap::endRead()
{
    Running &r = *m_running;
    switch (r.reads.front()) {
    case Read::WorkedFields:
        m_counts.WkdFieldCount = r.rows;
        break;
    case Read::ConfirmedFields:
        m_counts.CfmFieldCount = r.rows;
        break;
    case Read::WorkedSquares:
        m_counts.WkdSquareCount = r.rows;
        break;
    case Read::ConfirmedSquares:
        m_counts.CfmSquareCount = r.rows;
        break;
    case Read::ZoomWorked:
    case Read::ZoomConfirmed:
        break;
    }
    if (m_GridQuery)
        m_GridQuery->reset();
    r.reads.pop_front();
    r.reading = false;
}

void WkdGridMap::endOperation()
{
    const Operation::Kind kind = m_running->op.kind;
    const QString mode = m_running->mode;
    m_running.reset();
    if (kind == Operation::Kind::Zoom)
        return;
    m_caption = m_counts.caption(mode);
    emit captionChanged(m_caption);
    if (kind == Operation::Kind::Redraw)
        emit mapRedrawn();
}

void WkdGridMap::abandon(const QString &error)
{
    if (m_GridQuery)
        m_GridQuery->reset();
    m_running.reset();
    QMetaObject::invokeMethod(this, [this, error] { emit failed(error); }, Qt::QueuedConnection);
}

void WkdGridMap::stopAll()
{
    if (m_GridQuery)
        m_GridQuery->reset();
    m_running.reset();
    m_waiting.clear();
    m_turn.stop();
}
