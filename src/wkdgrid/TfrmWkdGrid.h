#pragma once

#include "GridMapView.h"

#include <QWidget>

// Responsibility: the world map of worked grid squares, drawn over one of two map
// pictures; created at start with the other windows, shown from the main window.
class TfrmWkdGrid : public QWidget, public GridMapView
{
    Q_OBJECT

public:
    // The map picture chosen when the program started: I1 or I2, as the settings
    // file held them.
    struct PictureChoice
    {
        bool I1 = true;
        bool I2 = false;
    };

    explicit TfrmWkdGrid(PictureChoice choice, QWidget *parent = nullptr);

    PictureChoice pictureChoice() const { return m_choice; }

    // GridMapView
    bool isShowing() const override { return isVisible(); }
    // The partner's square of a logged QSO; drawn once the map is drawn.
    void ShowGridOnline(const QString &locator) override { m_online = locator; }
    QString onlineLocator() const { return m_online; }

private:
    PictureChoice m_choice;
    QString m_online;
};
