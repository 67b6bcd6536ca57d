#pragma once

#include <QtGlobal>

// Waits the given number of milliseconds while the program's event loop keeps
// running: windows repaint, timers fire and queued work is delivered meanwhile.
void Delay(quint32 milliseconds);
