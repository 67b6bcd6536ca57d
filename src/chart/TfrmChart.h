#pragma once

#include <QWidget>

// Responsibility: the charts of the log's QSOs.
// Created at start with the other windows; opened from the statistics window.
class TfrmChart : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmChart(QWidget *parent = nullptr);
};
