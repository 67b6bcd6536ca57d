#pragma once

#include "AwardStatistics.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CrossTableDelegate;
class CrossTableModel;
class FormStorage;
class QLineEdit;
class SummaryModel;

namespace Ui {
class TfrmStats;
}

// Responsibility: the statistics window: the award selector, Refresh, the filters,
// the summary per band with its sums, the cross table in the classic or the new
// design, the legend and the totals; it shows what AwardStatistics computes.
//
// Choosing an award (or showing the window with one chosen) runs the award with
// the modes and confirmations checked; Refresh runs it again with the continents
// too. Dropping the selector down, closing the window or a log switch closes the
// results. The filter box narrows the rows shown by the start of the entry key;
// the totals stay those of the whole result.
class TfrmStats : public QWidget
{
    Q_OBJECT

public:
    // awards: the award list; modes: the log's mode list, sorted.
    TfrmStats(AwardStatistics &statistics, const QList<Award> &awards, const QStringList &modes,
              QWidget *parent = nullptr);
    ~TfrmStats() override;

    // "Statistics for log " + name.
    void setLogName(const QString &name);
    // A log switch: the caption, and both result sets closed.
    void closeResultSets();

    // The window's settings storage (section TfrmStats): the legend colours, the
    // design and the confirmation kinds.
    void applySettings(const FormStorage &stored);
    void storeSettings(FormStorage &stored) const;

    // Colours as 0x00BBGGRR, of the boxes Edit1 ... Edit4 (box 1 ... 4).
    quint32 boxColour(int box) const;
    void setBoxColour(int box, quint32 colour);

    // The colour dialog and the message boxes; tests put their own in place.
    using ColourChooser = std::function<std::optional<quint32>(quint32 current)>;
    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }
    using MessageSink = std::function<void(bool error, const QString &text)>;
    void setMessageSink(MessageSink sink) { m_messages = std::move(sink); }
    void setRussian(bool russian) { m_russian = russian; }

    Ui::TfrmStats &form() { return *m_ui; }
    const CrossTableDelegate &cellPainter() const { return *m_delegate; }

signals:
    // "Charts": the charts window is to show.
    void chartsRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void DBLookupComboBox1Click(int index);
    void DBLookupComboBox1DropDown();
    void btnRefreshClick();
    void Edit1Click(int box);
    void Edit5Change(const QString &text);
    void Edit5DblClick();
    void NewDesignClick();

    AwardFilters filters() const;
    bool awardShown() const;
    // After a run: results shown, column widths, totals; false when it failed.
    bool afterRun(AwardStatistics::Outcome outcome);
    void showResults();
    void message(bool error, const QString &text);
    void applyColours();

    std::unique_ptr<Ui::TfrmStats> m_ui;
    AwardStatistics &m_statistics;
    QList<Award> m_awards;
    CrossTableModel *m_crossTable = nullptr;
    SummaryModel *m_summary = nullptr;
    SummaryModel *m_footer = nullptr;
    CrossTableDelegate *m_delegate = nullptr;
    std::array<quint32, 4> m_colours{};
    std::array<QLineEdit *, 4> m_boxes{};
    std::optional<quint32> m_lastChosenColour;
    ColourChooser m_chooseColour;
    MessageSink m_messages;
    bool m_russian = false;
};
