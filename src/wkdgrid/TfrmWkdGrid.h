#pragma once

#include "GridMapPainter.h"
#include "GridMapView.h"

#include <QWidget>

#include <functional>
#include <memory>

class GridLookup;
class LogLookups;
class QMenu;
class WkdGridMap;

namespace Ui {
class TfrmWkdGrid;
}

// Responsibility: the worked-grid map window: shows the pictures GridMapPainter
// draws for WkdGridMap, passes on the pointer, clicks, showing and closing, and
// holds the picture menu; its own top-level window, fixed in size.
class TfrmWkdGrid : public QWidget, public GridMapView
{
    Q_OBJECT

public:
    // The map picture chosen: I1 (IMAGE1) or I2 (IMAGE2), as the settings file held
    // them when the program started (UseImage1, UseImage2).
    struct PictureChoice
    {
        bool I1 = true;
        bool I2 = false;
    };

    explicit TfrmWkdGrid(PictureChoice choice, QWidget *parent = nullptr);
    ~TfrmWkdGrid() override;

    // The log the map reads and where its mode comes from (see WkdGridMap).
    void setLog(LogLookups *lookups, GridLookup *grid);
    void setModeSource(std::function<QString()> mode);

    // UseImage1 and UseImage2.
    PictureChoice pictureChoice() const { return m_choice; }
    // The picture menu's check marks, as the settings storage keeps them.
    bool I1Checked() const;
    bool I2Checked() const;

    WkdGridMap &map() { return *m_map; }
    const GridMapPainter &painter() const { return m_painter; }
    QMenu &menu() { return *m_menu; }

    // GridMapView
    bool isShowing() const override { return isVisible(); }
    void ShowGridOnline(const QString &locator) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void I1Click(bool checked);
    void I2Click(bool checked);
    void choosePicture(int number);
    void ZooMapClick();
    void showZoom();

    std::unique_ptr<Ui::TfrmWkdGrid> m_ui;
    GridMapPainter m_painter;
    std::unique_ptr<WkdGridMap> m_map;
    QMenu *m_menu = nullptr;
    PictureChoice m_choice;
};
