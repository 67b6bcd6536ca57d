#pragma once

#include "ActivityBoard.h"
#include "ActivityGrid.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace Ui {
class TfrmWSJTMonitor;
}

// Responsibility: the Activity window: fifty cells showing the stations of the
// current period over the ActivityBoard, their blinking, the double click that
// answers a station, and the pop-up menu; always on top, of fixed size.
class TfrmWSJTMonitor : public QWidget, public ActivityGrid
{
    Q_OBJECT

public:
    explicit TfrmWSJTMonitor(const ActivityBoard::Ports &ports, QWidget *parent = nullptr);
    ~TfrmWSJTMonitor() override;

    ActivityBoard &board() { return *m_board; }
    QLabel *cellLabel(int number) const { return m_labels[std::size_t(number)]; }
    QMenu &menu() { return *m_menu; }

    // ActivityGrid
    void ClearGrid() override;
    void hideMenuModes() override;
    bool isShowing() const override { return isVisible(); }
    bool cqOnlyChecked() const override { return m_board->CQonly; }
    bool allChecked() const override { return m_board->All; }
    bool lotwUsersChecked() const override { return m_board->LoTWUsers; }
    bool eqslUsersChecked() const override { return m_board->eQSLUsers; }
    void SaveStringGrid(const QString &call, int find, int locnew) override;

    // A decoder started from the main window: "CQ only" (with its caption) and "All"
    // become choosable.
    void showMenuModes(const QString &cqOnlyCaption);
    // The log open in the host log, for the caption ("Log " + name).
    void setCurrentLogName(const QString &name);
    void setCaption(const QString &caption);
    // The main window's "Font Size" and "Background:", for every cell at once.
    void setCellFontSize(int size);
    void setCellBackground(quint32 colour);
    // The menu choices as the board holds them (after they were restored).
    void syncMenu();

    // Client height for 2, 3 or 5 rows.
    static int heightForLines(int lines);

signals:
    // An entry was placed in cell `number` (0-based) and painted.
    void entryShown(int number);
    // Every cell was emptied.
    void cleared();

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintCell(int number);
    void setLines(int lines);
    void buildMenu();

    std::unique_ptr<Ui::TfrmWSJTMonitor> m_ui;
    ActivityBoard::Ports m_ports;
    std::unique_ptr<ActivityBoard> m_board;
    std::array<QLabel *, ActivityBoard::CellCount> m_labels{};
    QTimer m_blink;
    bool m_blinkOn = false;
    int m_fontSize = 10;
    QString m_caption = QStringLiteral("Log ");

    QMenu *m_menu = nullptr;
    QAction *m_LoTWUsers = nullptr;
    QAction *m_eQSLUsers = nullptr;
    QAction *m_N21 = nullptr;
    QAction *m_N31 = nullptr;
    QAction *m_N51 = nullptr;
    QAction *m_All = nullptr;
    QAction *m_CQonly = nullptr;
};
