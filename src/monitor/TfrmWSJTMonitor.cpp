#include "TfrmWSJTMonitor.h"

TfrmWSJTMonitor::TfrmWSJTMonitor(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmWSJTMonitor"));
    setWindowTitle(QStringLiteral("Activity"));
    resize(560, 420);
}
