#pragma once

#include <QObject>
#include <QString>

class OrvantaProgram;
class QTextStream;
struct ActivityCell;

// Responsibility: what the program shows, also as lines on its standard output
// for whoever started it (a terminal, a script, a test): the decoder, the dial
// frequency, and every Activity entry as it is placed, and every clearing.
//
//   decoder: WSJT-X v2.6.1
//   Freq: 14.074.00  band: 14
//   Activity 3: "VK2XYZ DX" colour #0000ff background #ffffff underlined blinking
//   Activity cleared
// Cells are numbered 1 to 50 as on screen; "underlined" and "blinking" appear
// only when they hold; colours are the ones painted (#rrggbb).
class ConsoleReport : public QObject
{
    Q_OBJECT

public:
    ConsoleReport(OrvantaProgram &program, QTextStream &out, QObject *parent = nullptr);

    static QString entryLine(int number, const ActivityCell &cell);
};
