#include "TfrmWkdGrid.h"

#include "WkdGridMap.h"
#include "ui_TfrmWkdGrid.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>

TfrmWkdGrid::TfrmWkdGrid(PictureChoice choice, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::TfrmWkdGrid>())
    , m_map(std::make_unique<WkdGridMap>(m_painter))
    , m_choice(choice)
{
    m_ui->setupUi(this);
    // Its own top-level window (placed, stacked and minimised by itself), fixed in
    // size, with the system menu and the minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(726, 360);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    m_menu->addAction(m_ui->I1);
    m_menu->addAction(m_ui->I2);
    connect(m_ui->I1, &QAction::triggered, this, &TfrmWkdGrid::I1Click);
    connect(m_ui->I2, &QAction::triggered, this, &TfrmWkdGrid::I2Click);
    connect(m_ui->LocMap, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_ui->LocMap->mapToGlobal(at)); });
    m_ui->LocMap->installEventFilter(this);
    m_ui->ZooMap->installEventFilter(this);

    // The picture: IMAGE1 when chosen, else IMAGE2 when chosen; with neither chosen
    // (the checked item was unchecked before the last close) IMAGE1, unchecked.
    const int number = !m_choice.I1 && m_choice.I2 ? 2 : 1;
    m_painter.setPicture(GridMapPainter::picture(number));
    m_ui->LocMapBase->setPixmap(QPixmap::fromImage(m_painter.LocMapBase()));
    m_ui->I1->setChecked(m_choice.I1);
    m_ui->I2->setChecked(m_choice.I2);

    connect(m_map.get(), &WkdGridMap::drawn, this, [this] {
        if (!m_painter.LocMap().isNull())
            m_ui->LocMap->setPixmap(QPixmap::fromImage(m_painter.LocMap()));
        if (m_ui->ZooMap->isVisibleTo(this))
            m_ui->ZooMap->setPixmap(QPixmap::fromImage(m_painter.ZooMap()));
    });
    connect(m_map.get(), &WkdGridMap::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_map.get(), &WkdGridMap::mapRedrawn, this, [this] {
        m_ui->LocMapBaseCopy->setPixmap(QPixmap::fromImage(m_painter.LocMapBaseCopy()));
        m_ui->I1->setChecked(m_choice.I1);
        m_ui->I2->setChecked(m_choice.I2);
    });
    connect(m_map.get(), &WkdGridMap::zoomOpened, this, &TfrmWkdGrid::showZoom);
}

TfrmWkdGrid::~TfrmWkdGrid()
{
    m_map->setLog(nullptr, nullptr);
}

void TfrmWkdGrid::setLog(LogLookups *lookups, GridLookup *grid)
{
    m_map->setLog(lookups, grid);
}

void TfrmWkdGrid::setModeSource(std::function<QString()> mode)
{
    m_map->setModeSource(std::move(mode));
}

bool TfrmWkdGrid::I1Checked() const
{
    return m_ui->I1->isChecked();
}

bool TfrmWkdGrid::I2Checked() const
{
    return m_ui->I2->isChecked();
}

void TfrmWkdGrid::ShowGridOnline(const QString &locator)
{
    m_map->ShowGridOnline(locator);
}

void TfrmWkdGrid::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Every show redraws; a window restored from its minimised state is not shown anew.
    if (!event->spontaneous())
        m_map->FormShow();
}

void TfrmWkdGrid::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window; the map's bitmap goes and is made anew at the next show.
    m_map->FormClose();
    m_painter.releaseMap();
    m_ui->LocMap->clear();
    QWidget::closeEvent(event);
}

bool TfrmWkdGrid::eventFilter(QObject *watched, QEvent *event)
{
    const bool mouseEvent = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease;
    if (!mouseEvent || (watched != m_ui->LocMap && watched != m_ui->ZooMap))
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    // A click: the left button let go over the picture it went down on.
    const bool leftClick = event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton
        && static_cast<QWidget *>(watched)->rect().contains(at);
    if (watched == m_ui->LocMap) {
        if (event->type() == QEvent::MouseMove)
            m_map->LocMapMouseMove(at.x(), at.y());
        else if (leftClick)
            m_map->LocMapClick();
    } else if (watched == m_ui->ZooMap && leftClick) {
        ZooMapClick();
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmWkdGrid::I1Click(bool checked)
{
    if (!checked)
        return; // unchecked: the next show puts the mark back
    m_ui->I2->setChecked(false);
    choosePicture(1);
}

void TfrmWkdGrid::I2Click(bool checked)
{
    if (!checked)
        return;
    m_ui->I1->setChecked(false);
    choosePicture(2);
}

void TfrmWkdGrid::choosePicture(int number)
{
    m_painter.setPicture(GridMapPainter::picture(number));
    m_ui->LocMapBase->setPixmap(QPixmap::fromImage(m_painter.LocMapBase()));
    m_choice.I1 = number == 1;
    m_choice.I2 = number == 2;
    // Showing the window again redraws it over the new picture.
    hide();
    show();
}

void TfrmWkdGrid::showZoom()
{
    m_ui->ZooMap->setPixmap(QPixmap::fromImage(m_painter.ZooMap()));
    m_ui->ZooIlbl->setPixmap(QPixmap::fromImage(m_painter.ZooIlbl()));
    m_ui->LocMap->hide();
    m_ui->LocMapBase->hide();
    m_ui->ZooMap->show();
    m_ui->ZooIlbl->show();
}

void TfrmWkdGrid::ZooMapClick()
{
    m_ui->ZooMap->hide();
    m_ui->ZooIlbl->hide();
    m_ui->LocMap->show();
}
