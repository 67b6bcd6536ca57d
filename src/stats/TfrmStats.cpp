#include "TfrmStats.h"

#include "CrossTableDelegate.h"
#include "CrossTableModel.h"
#include "FormStorage.h"
#include "SummaryModel.h"
#include "ui_TfrmStats.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QShowEvent>
#include <QValidator>

// The pictures live in this static library's resources: keep them linked in.
static void initPictures()
{
    Q_INIT_RESOURCE(stats);
}

namespace {

// The filter box turns what is typed into upper case.
class UpperCase : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

const QStringList Continents{QStringLiteral("AF"), QStringLiteral("AN"), QStringLiteral("AS"), QStringLiteral("EU"),
                             QStringLiteral("NA"), QStringLiteral("OC"), QStringLiteral("SA")};

// The legend boxes' colours when nothing is stored: light yellow, light cyan, pink, lime.
constexpr std::array<quint32, 4> DefaultColours{7995391, 16777068, 16742399, 65280};

// Stored colours are 0x00BBGGRR; a set high byte marks a system colour, shown as
// the window colour (white) and kept as it was.
QColor toQColor(quint32 colour)
{
    if (colour & 0xFF000000u)
        return QColor(Qt::white);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

quint32 fromQColor(const QColor &colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

QString boxName(int box)
{
    return QStringLiteral("Edit%1").arg(box);
}

// The hourglass while a run reads the log: a big log takes a moment.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

TfrmStats::TfrmStats(AwardStatistics &statistics, const QList<Award> &awards, const QStringList &modes, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::TfrmStats>())
    , m_statistics(statistics)
    , m_awards(awards)
    , m_colours(DefaultColours)
{
    initPictures();
    m_ui->setupUi(this);

    for (const Award &a : m_awards)
        m_ui->DBLookupComboBox1->addItem(a.Description);
    m_ui->DBLookupComboBox1->setCurrentIndex(-1);

    m_ui->clbMode->setColumns(3);
    m_ui->clbMode->setItems(modes);
    m_ui->clbContinent->setColumns(2);
    // Seven continents always fit: no scroll bar to take their room.
    m_ui->clbContinent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui->clbContinent->setItems(Continents);
    m_ui->clbContinent->setEnabled(false);

    // The cross table: whole rows selected, titles as buttons, cells by their text.
    m_crossTable = new CrossTableModel(this);
    m_delegate = new CrossTableDelegate(this);
    std::array<QPixmap, 7> pictures;
    const char *const files[] = {"0-wkd", "1-wkd-sent", "2-cfm", "3-cfm-sent", "4-refresh", "5-auto", "6-charts"};
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = QPixmap(QStringLiteral(":/stats/%1.png").arg(QLatin1String(files[i])));
    m_delegate->setPictures(pictures);
    QTableView *grid = m_ui->DBGridEh2;
    grid->setModel(m_crossTable);
    grid->setItemDelegate(m_delegate);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->horizontalHeader()->setHighlightSections(false);

    // The summary with its footer of sums: three columns across the grid's width.
    m_summary = new SummaryModel(SummaryModel::Kind::Rows, this);
    m_footer = new SummaryModel(SummaryModel::Kind::Footer, this);
    for (QTableView *view : {m_ui->DBGridEh1, m_ui->DBGridEh1Footer}) {
        view->setModel(view == m_ui->DBGridEh1 ? m_summary : m_footer);
        view->verticalHeader()->hide();
        // Rows low enough for every band of the list to show.
        view->verticalHeader()->setMinimumSectionSize(12);
        view->verticalHeader()->setDefaultSectionSize(15);
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    m_ui->DBGridEh1Footer->horizontalHeader()->hide();
    m_ui->DBGridEh1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ui->DBGridEh1Footer->setSelectionMode(QAbstractItemView::NoSelection);

    m_boxes = {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4};
    for (QLineEdit *box : m_boxes)
        box->installEventFilter(this);
    applyColours();

    m_ui->Edit5->setValidator(new UpperCase(m_ui->Edit5));
    m_ui->Edit5->installEventFilter(this);

    connect(m_ui->DBLookupComboBox1, &QComboBox::activated, this, &TfrmStats::DBLookupComboBox1Click);
    connect(m_ui->DBLookupComboBox1, &AwardSelector::droppingDown, this, &TfrmStats::DBLookupComboBox1DropDown);
    connect(m_ui->btnRefresh, &QPushButton::clicked, this, &TfrmStats::btnRefreshClick);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TfrmStats::chartsRequested);
    connect(m_ui->Edit5, &QLineEdit::textChanged, this, &TfrmStats::Edit5Change);
    connect(m_ui->NewDesign, &QCheckBox::clicked, this, &TfrmStats::NewDesignClick);
}

TfrmStats::~TfrmStats() = default;

void TfrmStats::setLogName(const QString &name)
{
    setWindowTitle(QStringLiteral("Statistics for log ") + name);
}

void TfrmStats::closeResultSets()
{
    m_statistics.closeResults();
    showResults();
}

void TfrmStats::applySettings(const FormStorage &stored)
{
    for (int box = 1; box <= 4; ++box)
        m_colours[std::size_t(box - 1)] = stored.colour(boxName(box));
    m_ui->NewDesign->setChecked(stored.checked(QStringLiteral("NewDesign")));
    m_ui->cbeQSL->setChecked(stored.checked(QStringLiteral("cbeQSL")));
    m_ui->cbLoTW->setChecked(stored.checked(QStringLiteral("cbLoTW")));
    m_ui->cbPaper->setChecked(stored.checked(QStringLiteral("cbPaper")));
    m_delegate->setNewDesign(m_ui->NewDesign->isChecked());
    applyColours();
}

void TfrmStats::storeSettings(FormStorage &stored) const
{
    for (int box = 1; box <= 4; ++box)
        stored.setColour(boxName(box), m_colours[std::size_t(box - 1)]);
    stored.setChecked(QStringLiteral("NewDesign"), m_ui->NewDesign->isChecked());
    stored.setChecked(QStringLiteral("cbeQSL"), m_ui->cbeQSL->isChecked());
    stored.setChecked(QStringLiteral("cbLoTW"), m_ui->cbLoTW->isChecked());
    stored.setChecked(QStringLiteral("cbPaper"), m_ui->cbPaper->isChecked());
}

quint32 TfrmStats::boxColour(int box) const
{
    return m_colours.at(std::size_t(box - 1));
}

void TfrmStats::setBoxColour(int box, quint32 colour)
{
    m_colours.at(std::size_t(box - 1)) = colour;
    applyColours();
}

void TfrmStats::applyColours()
{
    std::array<QColor, 4> colours;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        colours[i] = toQColor(m_colours[i]);
        // The boxes keep their own colours under the application's style.
        m_boxes[i]->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: #000000; border: 1px solid "
                                                 "#1b5360; }")
                                      .arg(colours[i].name()));
    }
    m_delegate->setColours(colours);
    m_ui->DBGridEh2->viewport()->update();
}

AwardFilters TfrmStats::filters() const
{
    AwardFilters f;
    f.modes = m_ui->clbMode->checkedItems();
    f.continents = m_ui->clbContinent->checkedItems();
    f.cbPaper = m_ui->cbPaper->isChecked();
    f.cbeQSL = m_ui->cbeQSL->isChecked();
    f.cbLoTW = m_ui->cbLoTW->isChecked();
    return f;
}

bool TfrmStats::awardShown() const
{
    return !m_ui->DBLookupComboBox1->currentText().isEmpty();
}

void TfrmStats::message(bool error, const QString &text)
{
    if (m_messages) {
        m_messages(error, text);
        return;
    }
    if (error)
        QMessageBox::critical(this, QApplication::applicationName(), text, QMessageBox::Ok);
    else
        QMessageBox::warning(this, QApplication::applicationName(), text, QMessageBox::Ok);
}

void TfrmStats::DBLookupComboBox1Click(int index)
{
    if (index < 0 || index >= m_awards.size())
        return;
    AwardStatistics::Outcome outcome;
    {
        const WaitCursor wait;
        outcome = m_statistics.chooseAward(m_awards.at(index), filters());
    }
    if (outcome == AwardStatistics::Outcome::HostLogNotRunning) {
        message(false, QStringLiteral("Lumbra_Log3 not running."));
        // The selector goes back to the award whose results are held, so that
        // Refresh never runs another award than the one shown.
        const std::optional<Award> &held = m_statistics.award();
        m_ui->DBLookupComboBox1->setCurrentIndex(held ? m_ui->DBLookupComboBox1->findText(held->Description) : -1);
        return;
    }
    m_ui->clbContinent->setEnabled(m_statistics.continentsEnabled());
    if (afterRun(outcome))
        m_ui->clbContinent->clearChecks();
}

void TfrmStats::DBLookupComboBox1DropDown()
{
    m_ui->clbContinent->clearChecks();
    m_statistics.closeResults();
    showResults();
    m_ui->Edit5->clear();
}

void TfrmStats::btnRefreshClick()
{
    if (!awardShown())
        return;
    AwardStatistics::Outcome outcome;
    {
        const WaitCursor wait;
        outcome = m_statistics.refresh(filters());
    }
    if (outcome == AwardStatistics::Outcome::NoAward)
        return;
    afterRun(outcome);
}

bool TfrmStats::afterRun(AwardStatistics::Outcome outcome)
{
    showResults();
    switch (outcome) {
    case AwardStatistics::Outcome::Done:
        break;
    case AwardStatistics::Outcome::NoBands:
        message(false, AwardStatistics::noBandsText(m_russian));
        return false;
    case AwardStatistics::Outcome::Failed:
        message(true, m_statistics.lastError());
        return false;
    default:
        return false;
    }
    m_ui->clbMode->clearHighlight();
    m_ui->clbContinent->clearHighlight();

    QTableView *grid = m_ui->DBGridEh2;
    grid->setUpdatesEnabled(false);
    grid->setColumnWidth(0, 80);
    grid->setColumnWidth(1, 250);
    for (int c = 2; c < m_crossTable->columnCount(); ++c)
        grid->setColumnWidth(c, 33);
    const AwardTotals &totals = m_statistics.totals();
    m_ui->ListedLbl->setText(QString::number(totals.listed()));
    m_ui->WkdLbl->setText(QString::number(totals.worked()));
    m_ui->CfmLbl->setText(QString::number(totals.confirmed()));
    if (m_crossTable->rowCount() > 0)
        grid->setCurrentIndex(m_crossTable->index(0, 0));
    grid->setUpdatesEnabled(true);
    return true;
}

void TfrmStats::showResults()
{
    AwardQuery &results = m_statistics.results();
    if (results.isOpen()) {
        // A filter still in the box applies to the new table too.
        results.crossTable().setFilter(m_ui->Edit5->text());
        m_crossTable->reset(&results.crossTable());
    } else {
        m_crossTable->reset(nullptr);
    }
    m_summary->reset(results.summary());
    m_footer->reset(results.summary());
}

void TfrmStats::Edit1Click(int box)
{
    const quint32 current = m_lastChosenColour.value_or(boxColour(box));
    std::optional<quint32> chosen;
    if (m_chooseColour) {
        chosen = m_chooseColour(current);
    } else {
        const QColor c = QColorDialog::getColor(toQColor(current), this);
        if (c.isValid())
            chosen = fromQColor(c);
    }
    if (!chosen)
        return;
    m_lastChosenColour = chosen;
    setBoxColour(box, *chosen);
}

void TfrmStats::Edit5Change(const QString &text)
{
    if (!awardShown())
        return;
    AwardQuery &results = m_statistics.results();
    if (!results.isOpen())
        return;
    results.crossTable().setFilter(text);
    m_crossTable->reset(&results.crossTable());
    if (m_crossTable->rowCount() > 0)
        m_ui->DBGridEh2->setCurrentIndex(m_crossTable->index(0, 0));
}

void TfrmStats::Edit5DblClick()
{
    m_ui->Edit5->clear();
}

void TfrmStats::NewDesignClick()
{
    m_delegate->setNewDesign(m_ui->NewDesign->isChecked());
    m_ui->DBGridEh2->viewport()->update();
}

void TfrmStats::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window coming back from the task bar is no new show.
    if (event->spontaneous())
        return;
    if (awardShown())
        DBLookupComboBox1Click(m_ui->DBLookupComboBox1->currentIndex());
    m_ui->clbContinent->clearChecks();
}

void TfrmStats::closeEvent(QCloseEvent *event)
{
    m_statistics.closeResults();
    showResults();
    m_ui->DBLookupComboBox1->hidePopup();
    QWidget::closeEvent(event);
}

bool TfrmStats::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Edit5 && event->type() == QEvent::MouseButtonDblClick) {
        Edit5DblClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t i = 0; i < m_boxes.size(); ++i) {
            if (watched == m_boxes[i]) {
                Edit1Click(int(i) + 1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
