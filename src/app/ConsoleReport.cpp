/*
 * Writes program events as text lines on a stream. The constructor connects the dispatcher's
 * caption and connect-field signals, and the monitor window's entryShown and cleared signals, to
 * lambdas that each write one line. entryLine formats an Activity cell. The lambdas keep
 * references to program, out and monitor, so those must outlive this object.
 */
#include "ConsoleReport.h"

#include "ActivityCell.h"
#include "MessageDispatcher.h"
#include "OrvantaProgram.h"
#include "TfrmWSJTMonitor.h"

#include <QTextStream>

namespace {
// Stored colours are 0x00BBGGRR.
QString colourText(quint32 colour)
{
    // Example: 0x00336699 gives #996633, with red taken from the low byte and each channel padded
    // to two hex digits.
    return QStringLiteral("#%1%2%3")
        .arg(colour & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((colour >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}
} // namespace

ConsoleReport::ConsoleReport(OrvantaProgram &program, QTextStream &out, QObject *parent) : QObject(parent)
{
    connect(&program.dispatcher(), &MessageDispatcher::captionChanged, this,
            [&out](const QString &caption) { out << "decoder: " << caption << Qt::endl; });
    connect(&program.dispatcher(), &MessageDispatcher::connectFieldsChanged, this, [&program, &out] {
        const IntakeState &s = program.dispatcher().state();
        out << "Freq: " << s.edmhz << "  band: " << s.currentBand << Qt::endl;
    });
    TfrmWSJTMonitor &monitor = program.monitorWindow();
    connect(&monitor, &TfrmWSJTMonitor::entryShown, this, [&monitor, &out](int number) {
        // entryShown gives a zero-based index, and the line numbers cells from one as on screen.
        out << entryLine(number + 1, monitor.board().cell(number)) << Qt::endl;
    });
    connect(&monitor, &TfrmWSJTMonitor::cleared, this, [&out] { out << "Activity cleared" << Qt::endl; });
}

QString ConsoleReport::entryLine(int number, const ActivityCell &cell)
{
    QString line = QStringLiteral("Activity %1: \"%2\" colour %3 background %4")
                       .arg(number)
                       .arg(cell.text.trimmed(), colourText(cell.textColour), colourText(cell.background));
    if (cell.underline)
        line += QLatin1String(" underlined");
    if (cell.blinking)
        line += QLatin1String(" blinking");
    return line;
}
