#pragma once

#include <QWidget>

// Responsibility: the award statistics window.
// Created at start with the other windows; shown from the main window's tool bar.
class TfrmStats : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmStats(QWidget *parent = nullptr);
};
