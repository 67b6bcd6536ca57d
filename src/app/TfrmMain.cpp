/*
 * Builds the main settings window from its generated form, draws the tool bar glyphs and connects
 * the controls. Check boxes switch related controls on or off, sample labels open a colour
 * chooser, path buttons open a file chooser, and several buttons only emit signals. Stored
 * settings pass through setControlValue and controlValue, which map a control name and a property
 * name onto the matching widget call. Colours and dates keep extra data in dynamic properties so
 * that reading a value and storing it again gives back what was read. closeEvent runs the close
 * sequence at most once.
 */
#include "TfrmMain.h"

#include "HintSwitch.h"
#include "OrvantaSettings.h"
#include "PropertyText.h"
#include "UdpEndpoints.h"
#include "WindowOnScreen.h"
#include "WindowPlacement.h"
#include "ui_TfrmMain.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace {

// Stored colours are 0x00BBGGRR; a set high byte marks a system colour, which
// the sample shows with the style's own colours and keeps as it was.
const char *const RawColour = "orvantaColour";
// This dynamic property holds the fractional day of a Date value, because the date picker keeps
// only whole days.
const char *const DayFraction = "orvantaDayFraction";

// A colour is plain only when its high byte is zero. For example, 0x000000FF is plain, while
// 0x80000005 has its high byte set and gets no style sheet.
bool isPlainColour(quint32 colour)
{
    return (colour & 0xFF000000u) == 0;
}

QString cssColour(quint32 colour)
{
    // Red comes from the low byte. For example, 0x00336699 gives red 0x99, green 0x66 and blue
    // 0x33, which is #996633.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)).name();
}

// Background samples and category samples differ only in which colour they show.
void showSampleColour(QLabel *label, quint32 colour, const char *cssProperty)
{
    // The raw value is stored before styling, so a system colour that gets no style sheet still
    // reads back unchanged.
    label->setProperty(RawColour, QVariant::fromValue<quint32>(colour));
    label->setStyleSheet(isPlainColour(colour)
                             ? QStringLiteral("QLabel { %1: %2; }").arg(QLatin1String(cssProperty), cssColour(colour))
                             : QString());
}

QIcon glyph(const QString &letters, const QColor &colour)
{
    // An 18 pixel square with the letters centred; two or more letters get an 8 pixel font instead
    // of 11 so they fit.
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour);
    painter.setBrush(colour.darker(320));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(letters.size() > 1 ? 8 : 11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

QColor toQColor(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

quint32 fromQColor(const QColor &colour)
{
    // The inverse of toQColor: alpha is dropped and the high byte stays zero, so a chosen colour
    // is always plain.
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

// Samples that open the colour dialog: their background, or (the category
// samples) their text colour.
const char *const BackgroundSamples[] = {"stText", "stLoc", "RzLabel2", "RzLabel3"};

QList<QRadioButton *> radioItems(QGroupBox *group)
{
    // Only direct children count, so a radio button nested deeper is not an item; this list's
    // order defines ItemIndex.
    return group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent), m_ui(std::make_unique<Ui::TfrmMain>())
{
    m_ui->setupUi(this);
    // The flags give a title bar with minimise and close but no maximise button, and the fixed
    // size stops resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(236, 340);
    setupToolBar();
    // The program's version as the build gave it.
    m_ui->StatusBar1->setText(QLatin1Char('v') + QStringLiteral(ORVANTA_VERSION));

    // The samples' defaults, until stored values arrive.
    const OrvantaSettings defaults;
    // The samples take a default settings object's colours, so they hold a raw value before any
    // file is applied.
    for (const char *name : {"stText", "stLoc", "RzLabel2", "RzLabel3"})
        showSampleColour(findChild<QLabel *>(QLatin1String(name)),
                         defaults.mainWindow().colour(QLatin1String(name)), "background-color");
    for (const QString &name : OrvantaSettings::labelNames())
        showSampleColour(findChild<QLabel *>(name), defaults.labelColour(name), "color");

    m_hints = new HintSwitch(this);
    // A cancelled colour dialog gives an invalid QColor, which becomes no choice, and
    // chooseSampleColour then changes nothing.
    m_chooseColour = [this](quint32 current) -> std::optional<quint32> {
        const QColor chosen = QColorDialog::getColor(toQColor(current), this);
        if (!chosen.isValid())
            return std::nullopt;
        return fromQColor(chosen);
    };
    m_chooseFile = [this](const QString &current) {
        // Programs here are executables and scripts, whatever their names end in.
        QFileDialog dialog(this, QString(), QFileInfo(current).absolutePath());
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Directories are listed too, so the user can move through folders while only files can be
        // chosen.
        dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
        dialog.setNameFilter(QStringLiteral("Programs and scripts (*)"));
        // An empty string means cancelled; choosePath then leaves the edit as it was.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    connectHandlers();
}

void TfrmMain::connectHandlers()
{
    // This window filters events for the sample labels and edGridTracker; a left release on a
    // label opens the colour chooser.
    for (const char *name : BackgroundSamples)
        findChild<QLabel *>(QLatin1String(name))->installEventFilter(this);
    for (const QString &name : OrvantaSettings::labelNames())
        findChild<QLabel *>(name)->installEventFilter(this);
    m_ui->edGridTracker->installEventFilter(this);
    m_ui->edGridTracker->setToolTip(QStringLiteral("Double click to clear"));

    connect(m_ui->SpinEdit1, &QSpinBox::valueChanged, this, &TfrmMain::activityFontSizeChanged);
    // A checked box hides hints, so the switch gets the opposite value.
    connect(m_ui->cbHint, &QCheckBox::clicked, this, [this](bool hide) { m_hints->setShown(!hide); });
    connect(m_ui->cbCtrlF, &QCheckBox::clicked, this, &TfrmMain::standardInterfaceClicked);
    connect(m_ui->cbOmniRig, &QCheckBox::clicked, this, &TfrmMain::omniRigClicked);
    connect(m_ui->cbFreq, &QCheckBox::clicked, this, [this](bool on) {
        // Checking the box selects radio item 1; unchecking clears the choice to -1, meaning none,
        // and disables the group.
        setControlValue(QStringLiteral("RadioGroup"), QStringLiteral("ItemIndex"), on ? 1 : -1);
        m_ui->RadioGroup->setEnabled(on);
    });
    connect(m_ui->cbDate, &QCheckBox::toggled, m_ui->DateTimePicker1, &QWidget::setVisible);
    connect(m_ui->cbDXCCRec, &QCheckBox::toggled, m_ui->GroupBox4, &QWidget::setVisible);
    connect(m_ui->cbMinimize, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            emit minimiseToTrayRequested();
    });
    // The "Save" buttons write nothing: settings are written when the program closes.
    for (QAbstractButton *save : {m_ui->Button1, m_ui->Button2, m_ui->Button3, m_ui->Button4})
        connect(save, &QAbstractButton::clicked, this, [this] { m_ui->PageControl->setCurrentIndex(0); });
    const std::pair<QAbstractButton *, QLineEdit *> paths[] = {{m_ui->btnWSJTX, m_ui->edWSJTX},
                                                               {m_ui->btnJTDX, m_ui->edJTDX},
                                                               {m_ui->btnMSHV, m_ui->edMSHV},
                                                               {m_ui->btnJTAlertPath, m_ui->edJTAlertPath},
                                                               {m_ui->btnGridTracker, m_ui->edGridTracker}};
    for (const auto &[button, edit] : paths)
        connect(button, &QAbstractButton::clicked, this, [this, edit = edit] { choosePath(edit); });
    connect(m_ui->edmode, &QLineEdit::textChanged, this, &TfrmMain::modeChanged);
    connect(m_ui->tbActivity, &QToolButton::clicked, this, &TfrmMain::showActivityRequested);
    connect(m_ui->tbWkdGrid, &QToolButton::clicked, this, [this] {
        // The map needs the decoder's band and mode: only once a decoder announced itself.
        if (!windowTitle().isEmpty())
            emit showWkdGridRequested();
    });
    connect(m_ui->RzToolButton1, &QToolButton::clicked, this, &TfrmMain::showStatsRequested);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A double click clears the path edit and is consumed, so the edit does not also select text.
    if (watched == m_ui->edGridTracker && event->type() == QEvent::MouseButtonDblClick) {
        m_ui->edGridTracker->clear();
        return true;
    }
    // A left release on any filtered label opens the chooser and is consumed; other events go on
    // to the base class.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (auto *sample = qobject_cast<QLabel *>(watched)) {
            chooseSampleColour(sample);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::chooseSampleColour(QLabel *sample)
{
    // Category labels change their text colour and background samples their background; both keep
    // the raw value for storage.
    const bool textColour = OrvantaSettings::labelNames().contains(sample->objectName());
    const std::optional<quint32> chosen = m_chooseColour(sampleColour(sample->objectName()));
    if (!chosen)
        return;
    showSampleColour(sample, *chosen, textColour ? "color" : "background-color");
    // Only a choice made on stText is signalled, as activityBackgroundChosen.
    if (sample == m_ui->stText)
        emit activityBackgroundChosen(*chosen);
}

void TfrmMain::choosePath(QLineEdit *edit)
{
    const QString file = m_chooseFile(edit->text());
    if (!file.isEmpty())
        edit->setText(file);
}

quint32 TfrmMain::sampleColour(const QString &sample) const
{
    return sampleColour(findChild<QLabel *>(sample));
}

quint32 TfrmMain::sampleColour(const QLabel *sample)
{
    // A missing label, or one never given a colour, reads as 0.
    return sample ? sample->property(RawColour).value<quint32>() : 0;
}

void TfrmMain::applyShowRules()
{
    // cbHint is connected to clicked, which setChecked does not emit, so the hint state is set
    // here after values arrive. The other rules repeat what their toggled connections do, for
    // boxes whose value did not change.
    m_ui->tbGridTracker->setVisible(!m_ui->edGridTracker->text().isEmpty());
    m_ui->GroupBox4->setVisible(m_ui->cbDXCCRec->isChecked());
    m_ui->DateTimePicker1->setVisible(m_ui->cbDate->isChecked());
    m_hints->setShown(!m_ui->cbHint->isChecked());
}

void TfrmMain::applyPlacement(const WindowPlacement &placement)
{
    WindowOnScreen::apply(*this, placement);
}

void TfrmMain::storePlacement(WindowPlacement &placement) const
{
    WindowOnScreen::store(*this, placement);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setupToolBar()
{
    const QColor cyan(0x22, 0xc3, 0xd6);
    m_ui->tbWSJTX->setIcon(glyph(QStringLiteral("W"), cyan));
    m_ui->tbJTDX->setIcon(glyph(QStringLiteral("J"), cyan));
    m_ui->tbMSHV->setIcon(glyph(QStringLiteral("M"), cyan));
    m_ui->tbGridTracker->setIcon(glyph(QStringLiteral("GT"), cyan));
    m_ui->tbActivity->setIcon(glyph(QStringLiteral("A"), QColor(0x7f, 0xe9, 0x7a)));
    m_ui->tbWkdGrid->setIcon(glyph(QStringLiteral("#"), QColor(0x7f, 0xe9, 0x7a)));
    m_ui->RzToolButton1->setIcon(glyph(QStringLiteral("S"), QColor(0xf5, 0xd0, 0x5e)));
    m_ui->tbConnect->setIcon(glyph(QStringLiteral("C"), QColor(0xf5, 0x6e, 0x5e)));
    // Shown once a decoder has been started from the program.
    m_ui->tbConnect->hide();
    // Shown only while a GridTracker path is set.
    m_ui->tbGridTracker->setVisible(!m_ui->edGridTracker->text().isEmpty());
    // Keeps the tool button in step with the path edit on every change, including one made by
    // stored values.
    connect(m_ui->edGridTracker, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ui->tbGridTracker->setVisible(!text.isEmpty()); });
}

void TfrmMain::nameControls(bool russian)
{
    // The texts are UTF-8 source strings converted with fromUtf8; only the accessible names
    // change, not the visible texts.
    const struct
    {
        QAbstractButton *control;
        const char *english;
        const char *russian;
    } names[] = {
        {m_ui->tbWSJTX, "Start WSJT-X", "Запустить WSJT-X"},
        {m_ui->tbJTDX, "Start JTDX", "Запустить JTDX"},
        {m_ui->tbMSHV, "Start MSHV", "Запустить MSHV"},
        {m_ui->tbGridTracker, "Start GridTracker", "Запустить GridTracker"},
        {m_ui->tbActivity, "Activity", "Активность"},
        {m_ui->tbWkdGrid, "Wkd Grid", "Карта сработанных квадратов"},
        {m_ui->RzToolButton1, "Statistic", "Статистика"},
        {m_ui->tbConnect, "Transfer QSOs to Lumbra_Log3", "Передача QSO в Lumbra_Log3"},
        {m_ui->btnWSJTX, "Choose the path to WSJT-X", "Выбрать путь к WSJT-X"},
        {m_ui->btnJTDX, "Choose the path to JTDX", "Выбрать путь к JTDX"},
        {m_ui->btnMSHV, "Choose the path to MSHV", "Выбрать путь к MSHV"},
    };
    for (const auto &n : names)
        n.control->setAccessibleName(QString::fromUtf8(russian ? n.russian : n.english));
}

void TfrmMain::applySettings(const OrvantaSettings &settings)
{
    // Each stored value goes through setControlValue by control and property name; names this form
    // lacks are skipped there.
    for (const FormStorage::StoredValue &stored : settings.mainWindow().storedValues())
        setControlValue(stored.control, stored.property, stored.value);
    // Category colours are kept apart from the form values and are applied after them.
    for (const QString &name : OrvantaSettings::labelNames())
        showSampleColour(findChild<QLabel *>(name), settings.labelColour(name), "color");
}

void TfrmMain::storeSettings(OrvantaSettings &settings) const
{
    FormStorage &storage = settings.mainWindow();
    // Only a control that exists, with a property it understands, gives a valid value. Any other
    // entry keeps the value it had in storage.
    for (const StoredProperty &p : storage.properties()) {
        const QVariant value = controlValue(p.control, p.property);
        if (value.isValid())
            storage.setValue(p.control, p.property, value);
    }
    for (const QString &name : OrvantaSettings::labelNames())
        if (const QLabel *label = findChild<QLabel *>(name))
            settings.setLabelColour(name, label->property(RawColour).value<quint32>());
}

void TfrmMain::bindEndpoints(UdpEndpoints &endpoints)
{
    // The endpoints first get the boxes' current state, then every toggle. The lambdas hold the
    // endpoints by reference, so the endpoints must outlive these connections.
    endpoints.setInterfaceUdpChecked(m_ui->gbWSJTIntUDP->isChecked());
    endpoints.setJTAlertUdpChecked(m_ui->gbJTAlertUDP->isChecked());
    endpoints.setRebroadcastChecked(m_ui->gbRebroadcast->isChecked());
    connect(m_ui->gbWSJTIntUDP, &QGroupBox::toggled, this,
            [&endpoints](bool on) { endpoints.setInterfaceUdpChecked(on); });
    connect(m_ui->gbJTAlertUDP, &QGroupBox::toggled, this,
            [&endpoints](bool on) { endpoints.setJTAlertUdpChecked(on); });
    connect(m_ui->gbRebroadcast, &QGroupBox::toggled, this,
            [&endpoints](bool on) { endpoints.setRebroadcastChecked(on); });
    // Checking one listener unchecks the other: the endpoints decide, the boxes show it.
    connect(&endpoints, &UdpEndpoints::listenerChoiceChanged, this, [this](bool interfaceUdp, bool jtAlertUdp) {
        // Signals are blocked while the boxes follow the endpoints' choice, so the update does not
        // come back as new toggles.
        const QSignalBlocker a(m_ui->gbWSJTIntUDP);
        const QSignalBlocker b(m_ui->gbJTAlertUDP);
        m_ui->gbWSJTIntUDP->setChecked(interfaceUdp);
        m_ui->gbJTAlertUDP->setChecked(jtAlertUdp);
    });
    connect(&endpoints, &UdpEndpoints::activityAllowedChanged, this, [this](bool allowed) {
        m_ui->cbActivityShow->setEnabled(allowed);
        m_ui->tbActivity->setEnabled(allowed);
        // When activity is not allowed the first page is shown, along with the disabled controls.
        if (!allowed)
            m_ui->PageControl->setCurrentWidget(m_ui->PageControl->widget(0));
    });
}

void TfrmMain::applyFreqChoiceRule()
{
    const bool on = m_ui->cbFreq->isChecked();
    // With the box off the choice is cleared to none; with it on the current choice stays.
    if (!on)
        setControlValue(QStringLiteral("RadioGroup"), QStringLiteral("ItemIndex"), -1);
    m_ui->RadioGroup->setEnabled(on);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Once: a timer may ask again while the sequence waits inside.
    if (!m_closed && m_closeSequence) {
        // The flag is set before the call, so a close arriving while the sequence runs skips it.
        m_closed = true;
        m_closeSequence();
    }
    QMainWindow::closeEvent(event);
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only a visible window asks for the tray on minimise, so a state change while it is hidden
    // asks nothing.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && isVisible())
        emit minimiseToTrayRequested();
}

bool TfrmMain::rebroadcastChecked() const
{
    return m_ui->gbRebroadcast->isChecked();
}

bool TfrmMain::jtAlertUdpChecked() const
{
    return m_ui->gbJTAlertUDP->isChecked();
}

bool TfrmMain::omniRigChecked() const
{
    return m_ui->cbOmniRig->isChecked();
}

bool TfrmMain::closeWithDecoderChecked() const
{
    return m_ui->cbClose->isChecked();
}

int TfrmMain::freqFormatIndex() const
{
    // Gives -1 when no item is checked.
    return controlValue(QStringLiteral("RadioGroup"), QStringLiteral("ItemIndex")).toInt();
}

void TfrmMain::setConnectFields(const QString &freq, const QString &call, const QString &mode,
                                const QString &report)
{
    m_ui->edmhz->setText(freq);
    m_ui->edcall->setText(call);
    m_ui->edmode->setText(mode);
    m_ui->edraport->setText(report);
}

QString TfrmMain::styleSheet()
{
    // The resources live in a static library: register them before the first use.
    Q_INIT_RESOURCE(orvanta_gui);
    QFile file(QStringLiteral(":/style/CyanNight.qss"));
    // A resource that cannot be opened gives an empty style sheet.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void TfrmMain::setControlValue(const QString &control, const QString &property, const QVariant &value)
{
    // Unknown control names are skipped without effect.
    QWidget *widget = findChild<QWidget *>(control);
    if (!widget)
        return;
    // The property names are those of the settings file; an unknown property, or a widget of the
    // wrong type, does nothing.
    if (property == QLatin1String("Checked")) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setChecked(value.toBool());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            group->setChecked(value.toBool());
    } else if (property == QLatin1String("Text")) {
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setText(value.toString());
    } else if (property == QLatin1String("Visible")) {
        widget->setVisible(value.toBool());
    } else if (property == QLatin1String("ItemIndex")) {
        // An index outside the items checks none of them. For example, -1 leaves all unchecked,
        // and 1 of three checks only the second.
        const QList<QRadioButton *> items = radioItems(qobject_cast<QGroupBox *>(widget));
        const int index = value.toInt();
        for (int i = 0; i < items.size(); ++i) {
            // An exclusive button cannot be unchecked by itself; -1 means none is chosen.
            items[i]->setAutoExclusive(false);
            items[i]->setChecked(i == index);
            items[i]->setAutoExclusive(true);
        }
    } else if (property == QLatin1String("Color")) {
        // Color always sets the background here; the category samples get their text colour
        // through applySettings.
        if (auto *label = qobject_cast<QLabel *>(widget))
            showSampleColour(label, value.value<quint32>(), "background-color");
    } else if (property == QLatin1String("Value")) {
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            spin->setValue(value.toInt());
    } else if (property == QLatin1String("Date")) {
        if (auto *edit = qobject_cast<QDateEdit *>(widget)) {
            // The picker shows the day; the time of day the file held goes back unchanged.
            const double dayNumber = value.toDouble();
            edit->setDate(PropertyText::dateOfDayNumber(dayNumber));
            edit->setProperty(DayFraction, dayNumber - std::floor(dayNumber));
        }
    }
}

QVariant TfrmMain::controlValue(const QString &control, const QString &property) const
{
    const QWidget *widget = findChild<QWidget *>(control);
    if (!widget)
        return {};
    if (property == QLatin1String("Checked")) {
        if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            return button->isChecked();
        if (auto *group = qobject_cast<const QGroupBox *>(widget))
            return group->isChecked();
    } else if (property == QLatin1String("Text")) {
        if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            return edit->text().trimmed();
    } else if (property == QLatin1String("Visible")) {
        // Not isVisible(): a hidden main window would make every control invisible.
        return !widget->isHidden();
    } else if (property == QLatin1String("ItemIndex")) {
        const QList<QRadioButton *> items = radioItems(const_cast<QGroupBox *>(qobject_cast<const QGroupBox *>(widget)));
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked())
                return i;
        return -1;
    } else if (property == QLatin1String("Color")) {
        // The raw value is read from any widget, not only labels; a widget without one gives 0.
        return QVariant::fromValue<quint32>(widget->property(RawColour).value<quint32>());
    } else if (property == QLatin1String("Value")) {
        if (auto *spin = qobject_cast<const QSpinBox *>(widget))
            return spin->value();
    } else if (property == QLatin1String("Date")) {
        if (auto *edit = qobject_cast<const QDateEdit *>(widget))
            return PropertyText::dayNumber(edit->date()) + edit->property(DayFraction).toDouble();
    }
    return {};
}
