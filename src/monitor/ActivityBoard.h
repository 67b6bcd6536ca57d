#pragma once

#include "ActivityCell.h"

#include <QString>

#include <array>
#include <functional>

class ActivitySettings;
class DatagramTransport;
class SoundPlayer;
struct IntakeState;

// Responsibility: the Activity window's fifty cells as data: where the next entry
// goes, how a find code colours it, the raw decode behind each cell, the answer to
// a double click and the automatic answer to new stations of JTDX; and the window's
// menu choices (user lists, lines, mode).
class ActivityBoard
{
public:
    static constexpr int CellCount = 50;
    static constexpr quint32 Black = 0x000000;
    static constexpr quint32 BlinkColour = 0x000080; // maroon
    static inline const QString SoundFile = QStringLiteral("1.wav");

    struct Ports
    {
        const ActivitySettings *settings = nullptr;
        IntakeState *state = nullptr;            // flags of the decode, raw decode, decoder
        DatagramTransport *transport = nullptr;  // answers go out from the Interface listener
        SoundPlayer *sound = nullptr;
        std::function<bool()> notConfirmed;      // of the lookup just made for the entry
        // Told of every cell that shows a station, and of every clear (optional).
        std::function<void(const ActivityCell &)> placed;
        std::function<void()> cleared;
    };

    explicit ActivityBoard(const Ports &ports);

    // Places the entry in the next cell; returns its number, or -1 when it took none
    // (excluded, or all fifty are in use).
    int SaveStringGrid(const QString &call, int find, int locnew);
    // Empties every cell (background from the settings) and slot.
    void ClearGrid();
    // Sends the cell's raw decode back to the decoder as a Reply; false when the cell
    // holds nothing that can be answered.
    bool DoubleClick(int click);

    const ActivityCell &cell(int number) const { return m_cells[std::size_t(number)]; }
    int nextCell() const { return m_next; }
    // The background of every cell at once ("Background:" changed).
    void setBackground(quint32 colour);

    // The pop-up menu's choices, stored with the window.
    bool LoTWUsers = false;
    bool eQSLUsers = false;
    int lines = 2;          // 2, 3 or 5 rows on screen
    bool All = false;
    bool CQonly = true;

private:
    void commonPart(ActivityCell &cell, const QString &call, int locnew);
    void blinkRule(ActivityCell &cell);
    bool autoCaptureAllowed(bool newCall) const;
    void autoCapture();
    void sendToDecoder(const QByteArray &reply);

    Ports m_ports;
    std::array<ActivityCell, CellCount> m_cells;
    int m_next = 0;
};
