#include "TfrmStats.h"

TfrmStats::TfrmStats(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmStats"));
    setWindowTitle(QStringLiteral("Statistic"));
    resize(640, 480);
}
