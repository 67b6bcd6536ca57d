/*
 * Connects the worked-grid window to the log lookups, the main window's mode field and the shell's
 * error box. It watches the window's Show events, so the position is stored only once the window
 * has been on screen.
 */
#include "ProgramWkdGrid.h"

#include "FormStorage.h"
#include "MainWindowShell.h"
#include "TfrmMain.h"
#include "TfrmWkdGrid.h"
#include "WindowOnScreen.h"
#include "WkdGridMap.h"

#include <QEvent>
#include <QLineEdit>

ProgramWkdGrid::ProgramWkdGrid(TfrmWkdGrid &map, LogLookups &lookups, GridLookup &grid, const TfrmMain &main,
                               MainWindowShell &shell, const FormStorage &stored)
    : m_map(map)
{
    m_map.setLog(&lookups, &grid);
    // The mode is the text of the main window's mode field when the map reads.
    const QLineEdit *edmode = main.findChild<QLineEdit *>(QStringLiteral("edmode"));
    // The lambda keeps the edit pointer, so the map reads the mode text as it is at each call,
    // trimmed of spaces.
    m_map.setModeSource([edmode] { return edmode->text().trimmed(); });
    connect(&m_map.map(), &WkdGridMap::failed, &shell, [&shell](const QString &text) { shell.error(text); });
    WindowOnScreen::apply(m_map, stored.placement);
    m_map.installEventFilter(this);
}

ProgramWkdGrid::~ProgramWkdGrid()
{
    // Passing null pointers detaches the window from the lookups and grid before they are
    // destroyed.
    m_map.setLog(nullptr, nullptr);
}

void ProgramWkdGrid::storeSettings(FormStorage &stored) const
{
    stored.setChecked(QStringLiteral("I1"), m_map.I1Checked());
    stored.setChecked(QStringLiteral("I2"), m_map.I2Checked());
    // A window never shown keeps the position it had.
    if (m_shown)
        WindowOnScreen::store(m_map, stored.placement);
}

bool ProgramWkdGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only records the show and never consumes the event.
    if (watched == &m_map && event->type() == QEvent::Show)
        m_shown = true;
    return QObject::eventFilter(watched, event);
}
