#include "TfrmChart.h"

TfrmChart::TfrmChart(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmChart"));
    setWindowTitle(QStringLiteral("Chart"));
    resize(640, 480);
}
