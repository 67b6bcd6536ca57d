#include "TfrmChart.h"

#include "CrossTabSource.h"
#include "ui_TfrmChart.h"

#include <QButtonGroup>
#include <QChart>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QShowEvent>

namespace {

// Slices in colours that stay apart on the window's dark background.
const QColor Palette[] = {
    QColor(0x22, 0xc3, 0xd6), QColor(0xf5, 0xc5, 0x42), QColor(0x2f, 0xbf, 0x71), QColor(0xe8, 0x5d, 0x75),
    QColor(0x8e, 0x7c, 0xf0), QColor(0xf0, 0x8c, 0x3c), QColor(0x4a, 0x90, 0xe2), QColor(0xb8, 0xe9, 0x4a),
    QColor(0xd9, 0x6c, 0xd9), QColor(0x3c, 0xd6, 0xb0), QColor(0xc9, 0xa2, 0x7e), QColor(0xff, 0x6f, 0x61),
    QColor(0x9a, 0xb8, 0xc4), QColor(0x6e, 0xa8, 0x4f), QColor(0xff, 0xd8, 0xa8), QColor(0x7f, 0x8c, 0xf8),
};
const QColor Background(0x12, 0x20, 0x2a);
const QColor Text(0xd8, 0xee, 0xf2);

} // namespace

TfrmChart::TfrmChart(CrossTabSource &source, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::TfrmChart>())
    , m_source(source)
{
    m_ui->setupUi(this);
    m_items = new QButtonGroup(this);
    m_items->addButton(m_ui->rbMode, int(ChartGrouping::Mode));
    m_items->addButton(m_ui->rbBand, int(ChartGrouping::Band));
    m_items->addButton(m_ui->rbContinent, int(ChartGrouping::Continent));

    auto *chart = new QChart();
    chart->setBackgroundBrush(Background);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(8, 8, 8, 8));
    chart->setAnimationOptions(QChart::NoAnimation);
    // No title; the legend with every value and its count, in inverted order.
    QLegend *legend = chart->legend();
    legend->setVisible(true);
    legend->setAlignment(Qt::AlignRight);
    legend->setReverseMarkers(true);
    legend->setLabelColor(Text);
    legend->setMarkerShape(QLegend::MarkerShapeRectangle);
    QFont font = legend->font();
    font.setPointSize(9);
    legend->setFont(font);
    legend->setShowToolTips(true);
    chart->setTitleBrush(Text);
    m_series = new QPieSeries(chart);
    m_series->setPieSize(0.86);
    chart->addSeries(m_series);
    m_ui->Chart1->setChart(chart);
    m_ui->Chart1->setRenderHint(QPainter::Antialiasing);
    m_ui->Chart1->setBackgroundBrush(Background);

    connect(m_items, &QButtonGroup::idClicked, this, &TfrmChart::RzRadioGroup1Click);
    connect(&m_source, &CrossTabSource::refilled, this, &TfrmChart::fillPie);
    fillPie();
}

TfrmChart::~TfrmChart() = default;

ChartGrouping TfrmChart::grouping() const
{
    return m_source.grouping();
}

void TfrmChart::recount()
{
    m_source.setActive(false);
    m_source.setActive(true);
}

void TfrmChart::RzRadioGroup1Click(int index)
{
    m_source.setGrouping(ChartGrouping(index));
}

void TfrmChart::fillPie()
{
    m_series->clear();
    // An empty pie says why, so it is never taken for an empty log.
    m_series->chart()->setTitle(m_source.emptyReason());
    // Largest first; the slices' marks stay hidden, the legend names them.
    int colour = 0;
    for (const ValueCount &c : m_source.slices()) {
        const QString value = c.value.isEmpty() ? QStringLiteral("(none)") : c.value;
        auto *slice = new QPieSlice(QStringLiteral("%1: %2").arg(value).arg(c.count), qreal(c.count));
        slice->setLabelVisible(false);
        slice->setBrush(Palette[colour++ % std::size(Palette)]);
        slice->setBorderColor(Background);
        slice->setBorderWidth(4);
        m_series->append(slice);
    }
}

void TfrmChart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_source.setActive(true);
}

void TfrmChart::closeEvent(QCloseEvent *event)
{
    m_source.setActive(false);
    QWidget::closeEvent(event);
}
