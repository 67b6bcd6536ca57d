#pragma once

#include "ChartGrouping.h"

#include <QWidget>

#include <memory>

class CrossTabSource;
class QButtonGroup;
class QPieSeries;

namespace Ui {
class TfrmChart;
}

// Responsibility: the charts window: a pie of the current log's QSOs by mode, band
// or continent, with a legend of the values and their counts, fed by the cross-tab
// source over the log table view. Showing the window switches the source on (the
// pie is filled afresh), closing it switches it off (the pie is emptied).
class TfrmChart : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmChart(CrossTabSource &source, QWidget *parent = nullptr);
    ~TfrmChart() override;

    // A log switch: the source off and on again, so the pie counts the new log,
    // whether or not the window shows.
    void recount();

    ChartGrouping grouping() const;
    QPieSeries &series() { return *m_series; }
    Ui::TfrmChart &form() { return *m_ui; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void RzRadioGroup1Click(int index);
    void fillPie();

    std::unique_ptr<Ui::TfrmChart> m_ui;
    CrossTabSource &m_source;
    QButtonGroup *m_items = nullptr;
    QPieSeries *m_series = nullptr;
};
