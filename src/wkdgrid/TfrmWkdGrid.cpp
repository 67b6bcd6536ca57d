#include "TfrmWkdGrid.h"

TfrmWkdGrid::TfrmWkdGrid(PictureChoice choice, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_choice(choice)
{
    setObjectName(QStringLiteral("TfrmWkdGrid"));
    setWindowTitle(QStringLiteral("Wkd Grid"));
    resize(720, 400);
}
