#pragma once

#include <QComboBox>

// Responsibility: the award selector: a drop-down list that says when it drops
// down, before its list shows, so the window can close its results first.
class AwardSelector : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        emit droppingDown();
        QComboBox::showPopup();
    }

signals:
    void droppingDown();
};
