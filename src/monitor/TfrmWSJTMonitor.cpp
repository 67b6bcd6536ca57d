#include "TfrmWSJTMonitor.h"

#include "ActivitySettings.h"
#include "ui_TfrmWSJTMonitor.h"

#include <QColor>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

namespace {

QString cssColour(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)).name();
}

// The window's client width: ten cells of 100 pixels and the panel's border.
constexpr int ClientWidth = 1011;

// Room for the text inside a cell's one-pixel border.
constexpr int CellTextWidth = 100 - 2 - 2;
constexpr int SmallestFontSize = 6;

// The chosen size, or a smaller one where a long entry ("PJ4/KH6ABC POTA") would
// not fit its cell: the whole callsign stays readable.
int fittingFontSize(const QString &text, int size)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    for (; size > SmallestFontSize; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= CellTextWidth)
            break;
    }
    return size;
}

} // namespace

TfrmWSJTMonitor::TfrmWSJTMonitor(const ActivityBoard::Ports &ports, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::TfrmWSJTMonitor>())
    , m_ports(ports)
    , m_board(std::make_unique<ActivityBoard>(ports))
{
    m_ui->setupUi(this);
    // Its own top-level window, over the decoder's; fixed in size.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    for (int i = 0; i < ActivityBoard::CellCount; ++i) {
        m_labels[std::size_t(i)] = findChild<QLabel *>(QStringLiteral("RzLabel%1").arg(i + 1));
        m_labels[std::size_t(i)]->installEventFilter(this);
    }
    m_fontSize = m_ports.settings->fontSize();
    buildMenu();
    setLines(2);

    // One timer for all blinking cells, so they blink in step.
    m_blink.setInterval(500);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_blinkOn = !m_blinkOn;
        for (int i = 0; i < ActivityBoard::CellCount; ++i)
            if (m_board->cell(i).blinking)
                paintCell(i);
    });
    m_blink.start();
    for (int i = 0; i < ActivityBoard::CellCount; ++i)
        paintCell(i);
}

TfrmWSJTMonitor::~TfrmWSJTMonitor() = default;

void TfrmWSJTMonitor::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char *name, const QString &text, bool checked) {
        QAction *action = m_menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    m_LoTWUsers = item("LoTWUsers", QStringLiteral("LoTW Users"), false);
    m_eQSLUsers = item("eQSLUsers", QStringLiteral("eQSL Users"), false);
    m_menu->addSeparator();
    m_N21 = item("N21", QStringLiteral("2 Lines"), true);
    m_N31 = item("N31", QStringLiteral("3 Lines"), false);
    m_N51 = item("N51", QStringLiteral("5 Lines"), false);
    m_menu->addSeparator();
    m_All = item("All", QStringLiteral("All"), false);
    m_CQonly = item("CQonly", QStringLiteral("CQ only"), true);
    // Choosable once a decoder has been started from the main window.
    m_All->setVisible(false);
    m_CQonly->setVisible(false);

    // Radio items: choosing the checked one changes nothing, choosing another moves
    // the mark. The board holds the choice; the menu shows it.
    connect(m_LoTWUsers, &QAction::triggered, this, [this](bool on) { m_board->LoTWUsers = on; });
    connect(m_eQSLUsers, &QAction::triggered, this, [this](bool on) { m_board->eQSLUsers = on; });
    connect(m_N21, &QAction::triggered, this, [this] { setLines(2); });
    connect(m_N31, &QAction::triggered, this, [this] { setLines(3); });
    connect(m_N51, &QAction::triggered, this, [this] { setLines(5); });
    connect(m_All, &QAction::triggered, this, [this] {
        m_board->All = true;
        m_board->CQonly = false;
        syncMenu();
    });
    connect(m_CQonly, &QAction::triggered, this, [this] {
        m_board->CQonly = true;
        m_board->All = false;
        syncMenu();
    });
}

void TfrmWSJTMonitor::syncMenu()
{
    m_LoTWUsers->setChecked(m_board->LoTWUsers);
    m_eQSLUsers->setChecked(m_board->eQSLUsers);
    m_All->setChecked(m_board->All);
    m_CQonly->setChecked(m_board->CQonly);
    setLines(m_board->lines);
}

int TfrmWSJTMonitor::heightForLines(int lines)
{
    switch (lines) {
    case 3:
        return 62;
    case 5:
        return 102;
    default:
        return 42;
    }
}

void TfrmWSJTMonitor::setLines(int lines)
{
    if (lines != 3 && lines != 5)
        lines = 2;
    m_board->lines = lines;
    m_N21->setChecked(lines == 2);
    m_N31->setChecked(lines == 3);
    m_N51->setChecked(lines == 5);
    // The rows below are only hidden: entries still fill all fifty cells.
    setFixedSize(ClientWidth, heightForLines(lines));
}

void TfrmWSJTMonitor::showMenuModes(const QString &cqOnlyCaption)
{
    m_All->setVisible(true);
    m_CQonly->setVisible(true);
    m_CQonly->setText(cqOnlyCaption);
}

void TfrmWSJTMonitor::hideMenuModes()
{
    m_All->setVisible(false);
    m_CQonly->setVisible(false);
}

void TfrmWSJTMonitor::setCurrentLogName(const QString &name)
{
    setCaption(QStringLiteral("Log ") + name);
}

void TfrmWSJTMonitor::setCaption(const QString &caption)
{
    m_caption = caption;
    setWindowTitle(caption);
}

void TfrmWSJTMonitor::setCellFontSize(int size)
{
    m_fontSize = size;
    for (int i = 0; i < ActivityBoard::CellCount; ++i)
        paintCell(i);
}

void TfrmWSJTMonitor::setCellBackground(quint32 colour)
{
    m_board->setBackground(colour);
    for (int i = 0; i < ActivityBoard::CellCount; ++i)
        paintCell(i);
}

void TfrmWSJTMonitor::ClearGrid()
{
    m_board->ClearGrid();
    for (int i = 0; i < ActivityBoard::CellCount; ++i)
        paintCell(i);
    emit cleared();
}

void TfrmWSJTMonitor::SaveStringGrid(const QString &call, int find, int locnew)
{
    const int number = m_board->SaveStringGrid(call, find, locnew);
    if (number < 0)
        return;
    // Drawn with the next paint: the datagram handling gives the event loop its
    // turn every few milliseconds (DatagramQueue), so an entry shows at once, and a
    // burst is drawn once rather than cell by cell.
    paintCell(number);
    emit entryShown(number);
}

void TfrmWSJTMonitor::paintCell(int number)
{
    const ActivityCell &cell = m_board->cell(number);
    QLabel *label = m_labels[std::size_t(number)];
    const quint32 text = cell.blinking && m_blinkOn ? ActivityBoard::BlinkColour : cell.textColour;
    if (label->text() != cell.text) {
        label->setText(cell.text);
        // A screen reader reads the entry, not the padding that centres it.
        label->setAccessibleName(cell.text.trimmed());
    }
    // A new style sheet is parsed and the cell polished anew: only when it changed.
    const QString sheet = QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid #808080;"
                                         " font-family: Tahoma; font-weight: bold; font-size: %3pt;%4 }")
                              .arg(cssColour(text), cssColour(cell.background))
                              .arg(fittingFontSize(cell.text, m_fontSize))
                              .arg(cell.underline ? QStringLiteral(" text-decoration: underline;") : QString());
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
}

void TfrmWSJTMonitor::showEvent(QShowEvent *event)
{
    // Every show: caption, the cells' size and background, the rows to show.
    setWindowTitle(m_caption);
    m_fontSize = m_ports.settings->fontSize();
    m_board->setBackground(m_ports.settings->backgroundColour());
    setLines(m_board->lines);
    for (int i = 0; i < ActivityBoard::CellCount; ++i)
        paintCell(i);
    QWidget::showEvent(event);
}

void TfrmWSJTMonitor::contextMenuEvent(QContextMenuEvent *event)
{
    m_menu->popup(event->globalPos());
}

bool TfrmWSJTMonitor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < ActivityBoard::CellCount; ++i) {
            if (m_labels[std::size_t(i)] == watched) {
                if (!m_board->cell(i).text.isEmpty())
                    m_board->DoubleClick(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
