#pragma once

#include <QWidget>

// Responsibility: the Activity window, where the decoded stations will be listed.
// Created at start with the other windows; shown from the main window.
class TfrmWSJTMonitor : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmWSJTMonitor(QWidget *parent = nullptr);
};
