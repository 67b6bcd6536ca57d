#pragma once

#include "GridCounts.h"
#include "GridIndex.h"
#include "GridMapSurface.h"
#include "LogConnection.h"

#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class GridLookup;
class LogLookups;

// Responsibility: what the worked-grid map does, without a screen: the full redraw
// with its four queries and counts, the enlarged view of a field, the grid of a QSO
// logged just now, the caption, and the field under the pointer.
//
// The map reads the log through one statement, GridQuery, on LogLookups'
// connection. Reading a busy log takes a while, so the work is done in turns of
// at most sliceBudget() each, marks drawn as their rows arrive, and the event loop
// runs between turns: the window stays responsive and fills visibly. One rule
// keeps the reads apart: operations run one at a time, whole, in the order they
// were asked for. A redraw, an enlarged view or an online mark asked for while
// another still reads waits in a queue and starts when that one has ended; a
// redraw asked for while another redraw is still waiting is the same redraw (it
// takes the mode when it starts) and is not queued twice. Only closing the window
// stops the work in progress and drops what waits.
//
// ShowGridOnline decides at once, through GridLookup's point test, whether the
// grid is new, so it sees the log as it was when the QSO was reported; its mark
// and counts are applied in turn behind any read in progress, so a redraw that is
// counting does not overwrite them. A count whose read began after that decision
// may already hold the QSO (the host log saved it meanwhile): its +1 is added
// only when that read did not give the grid's field or square.
//
// The four queries of the redraw give the distinct fields and squares (first two
// and four characters of the grid, upper case) of the mode, all and confirmed; the
// enlarged view reads the distinct squares of its field, all and confirmed, which
// mark the same cells as the whole grids would. Every value (mode, empty grid,
// field) goes into the statements as a bound parameter and the table name only as
// a checked, quoted identifier. Grid values that are no locator are counted as the
// database gives them and drawn nowhere.
class WkdGridMap : public QObject
{
    Q_OBJECT

public:
    // The map's reads: fields or squares, all or confirmed, of the whole map or of a field.
    enum class Read { WorkedFields, ConfirmedFields, WorkedSquares, ConfirmedSquares, ZoomWorked, ZoomConfirmed };
    // A read's statement on the table (quoted), stepping through the index where it
    // and the engine allow.
    static QString statementText(Read read, const QString &table, GridIndex::Order order, const SqlDialect &dialect);

    explicit WkdGridMap(GridMapSurface &surface, QObject *parent = nullptr);
    ~WkdGridMap() override;

    // The log to read: LogLookups' connection and current table, and GridLookup's
    // point test. Without it (or with nullptr, which stops any work first) the map
    // shows only the picture and the grid. Detach before either is destroyed.
    void setLog(LogLookups *lookups, GridLookup *grid);
    // The current mode: the main window's mode field, read when an operation starts.
    void setModeSource(std::function<QString()> mode) { m_mode = std::move(mode); }

    // Showing the window: the full redraw.
    void FormShow();
    // Closing the window: work in progress stops, waiting work is dropped.
    void FormClose();
    // The pointer over the map at (x, y).
    void LocMapMouseMove(int x, int y);
    // A click on the map: the enlarged view of the field last under the pointer.
    void LocMapClick();
    // The partner's grid of a QSO reported as logged, before the host log has it.
    void ShowGridOnline(const QString &locator);

    const GridCounts &counts() const { return m_counts; }
    QPoint HoverCell() const { return m_HoverCell; }
    QString ZoomField() const { return m_ZoomField; }
    QString caption() const { return m_caption; }
    // Something is being read or waits to be.
    bool isBusy() const { return m_running.has_value() || !m_waiting.empty(); }

    std::chrono::microseconds sliceBudget() const { return m_budget; }
    void setSliceBudget(std::chrono::microseconds budget) { m_budget = budget; }

    // The longest single turn of work so far, and since when (bench, tests).
    std::chrono::microseconds longestTurn() const { return m_longestTurn; }
    void resetLongestTurn() { m_longestTurn = {}; }

signals:
    // Marks or a fresh picture were drawn since the last signal: show them.
    void drawn();
    void captionChanged(const QString &caption);
    // A full redraw has ended (the picture menu's marks are set from the choice).
    void mapRedrawn();
    // The enlarged view has its picture and label: show it instead of the map.
    void zoomOpened();
    // Nothing is read or waiting any more.
    void idle();
    // A statement the database rejected, with the database's own text; what was
    // drawn so far stays.
    void failed(const QString &text);

private:
    struct Operation
    {
        enum class Kind { Redraw, Zoom, Online } kind;
        QPoint hover;                  // Zoom: the field's cell
        QString locator;               // Online
        GridMapSurface::Mark mark{};   // Online: new field or new square
        quint64 decision = 0;          // Online: when it was decided (m_decisions)
    };
    // The values a worked count of the redraw read, and whether the read began
    // after a given online decision.
    struct CountedRead
    {
        quint64 openedAt = 0;
        QSet<QString> values;
        bool holds(const Operation &online, const QString &value) const
        {
            return openedAt >= online.decision && values.contains(value);
        }
    };
    struct Running
    {
        Operation op;
        QString mode;
        QByteArray modeU8;
        QByteArray fieldU8;     // Zoom: the field, and above every grid in it
        QByteArray fieldEndU8;
        QByteArray fieldPatternU8; // LIKE pattern of the field
        std::deque<Read> reads; // still to run
        bool reading = false;
        int rows = 0;
    };

    void enqueue(Operation op);
    void schedule();
    void runTurn();
    void begin(Operation op);
    bool openRead();
    CountedRead *countedRead(Read read);
    void takeRow();
    void endRead();
    void endOperation();
    void abandon(const QString &error);
    void stopAll();
    void setCaption();
    bool logUsable() const;

    GridMapSurface &m_surface;
    LogLookups *m_lookups = nullptr;
    GridLookup *m_grid = nullptr;
    std::function<QString()> m_mode;
    std::unique_ptr<LogStatement> m_GridQuery;
    LogConnection *m_db = nullptr;
    quint64 m_dbGeneration = 0;

    GridCounts m_counts;
    quint64 m_decisions = 0;
    CountedRead m_fieldsRead;
    CountedRead m_squaresRead;
    QPoint m_HoverCell;
    QString m_ZoomField;
    QString m_caption;

    std::optional<Running> m_running;
    std::deque<Operation> m_waiting;
    QTimer m_turn;
    bool m_inTurn = false;
    std::chrono::microseconds m_budget{8000};
    std::chrono::microseconds m_longestTurn{};
};
