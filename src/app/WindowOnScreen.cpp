#include "WindowOnScreen.h"

#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace {
int currentPixelsPerInch(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}
} // namespace

void WindowOnScreen::apply(QWidget &window, const WindowPlacement &placement)
{
    if (!placement.appliesAt(currentPixelsPerInch(window)))
        return;
    QPoint topLeft(placement.normPos[0], placement.normPos[1]);
    if (const QScreen *screen = window.screen()) {
        // Kept inside the visible desktop, as a monitor may have gone since.
        const QRect desktop = screen->availableVirtualGeometry();
        const QSize size = window.frameGeometry().size();
        topLeft.setX(qBound(desktop.left(), topLeft.x(), qMax(desktop.left(), desktop.right() - size.width() + 1)));
        topLeft.setY(qBound(desktop.top(), topLeft.y(), qMax(desktop.top(), desktop.bottom() - size.height() + 1)));
    }
    window.move(topLeft);
}

void WindowOnScreen::store(const QWidget &window, WindowPlacement &placement)
{
    const QRect frame = window.frameGeometry();
    placement.formVersion = 0;
    placement.pixelsPerInch = currentPixelsPerInch(window);
    placement.normPos = {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
    // Windows' show commands: 1 normal, 2 minimised.
    placement.showCmd = window.isMinimized() || window.isHidden() ? 2 : 1;
    placement.visible = window.isVisible();
    placement.stored = true;
}
