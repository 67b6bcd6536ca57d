#pragma once

#include <QObject>

class FormStorage;
class GridLookup;
class LogLookups;
class MainWindowShell;
class TfrmMain;
class TfrmWkdGrid;

// Responsibility: the worked-grid map in the running program: the log it reads,
// the mode it reads from the main window, its errors on screen, and its stored
// picture choice and position.
class ProgramWkdGrid : public QObject
{
    Q_OBJECT

public:
    // Places the window where it was last (it stays hidden until asked for).
    ProgramWkdGrid(TfrmWkdGrid &map, LogLookups &lookups, GridLookup &grid, const TfrmMain &main,
                   MainWindowShell &shell, const FormStorage &stored);
    // Lets go of the log before the lookups go.
    ~ProgramWkdGrid() override;

    // The picture menu's check marks, and the position once the window was shown.
    void storeSettings(FormStorage &stored) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TfrmWkdGrid &m_map;
    bool m_shown = false;
};
