#include "EditorMenuBar.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

EditorMenuBar::EditorMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    // Menu 0: Log.
    QMenu *log = addMenu(tr("&Log"));
    m_newQso = command(log, tr("&New QSO"));
    m_newQso->setShortcut(QKeySequence::New);
    m_saveQso = command(log, tr("&Save QSO"));
    m_saveQso->setShortcut(QKeySequence::Save);
    m_editLastQso = command(log, tr("&Edit last QSO..."));
    log->addSeparator();
    item(log, tr("&Logs..."));
    item(log, tr("&Import ADIF..."));
    item(log, tr("E&xport ADIF..."));
    log->addSeparator();
    m_closeEditor = command(log, tr("&Close"));

    // Menu 1: Settings. Its positions are fixed facts of the host log.
    QMenu *settings = addMenu(tr("&Settings"));
    QMenu *radio = settings->addMenu(tr("&Radio"));           // 1 > 0
    m_rigWindow = command(radio, tr("Rig &window"));             // 1 > 0 > 0
    checkItem(radio, tr("&Poll the rig"), true);              // 1 > 0 > 1
    radio->addSeparator();                                    // 1 > 0 > 2
    item(radio, tr("R&otator..."));                           // 1 > 0 > 3
    item(radio, tr("&Band map..."));                          // 1 > 0 > 4
    checkItem(radio, tr("Set &mode from the rig"), false);    // 1 > 0 > 5
    radio->addSeparator();                                    // 1 > 0 > 6
    QMenu *cat = radio->addMenu(tr("&CAT"));                  // 1 > 0 > 7
    item(cat, tr("CAT &settings..."));                        // 1 > 0 > 7 > 0
    m_omniRigOn = checkItem(cat, tr("OmniRig on"), false);    // 1 > 0 > 7 > 1
    m_omniRigOff = checkItem(cat, tr("OmniRig off"), true);   // 1 > 0 > 7 > 2
    cat->addSeparator();
    item(cat, tr("OmniRig &setup..."));
    m_omniRigGroup = new QActionGroup(this);
    m_omniRigGroup->setExclusive(true);
    m_omniRigGroup->addAction(m_omniRigOn);
    m_omniRigGroup->addAction(m_omniRigOff);

    item(settings, tr("Station &profile..."));                // 1 > 1
    item(settings, tr("&Operator..."));                       // 1 > 2
    settings->addSeparator();                                 // 1 > 3
    item(settings, tr("&Bands and modes..."));                // 1 > 4
    item(settings, tr("&Awards..."));                         // 1 > 5
    m_globalSetup = command(settings, tr("&Global set-up..."));  // 1 > 6
    settings->addSeparator();                                 // 1 > 7
    item(settings, tr("DX &cluster..."));                     // 1 > 8
    item(settings, tr("Call&book..."));                       // 1 > 9
    item(settings, tr("&LoTW..."));                           // 1 > 10
    item(settings, tr("&eQSL..."));                           // 1 > 11
    item(settings, tr("Club &Log..."));                       // 1 > 12
    settings->addSeparator();                                 // 1 > 13
    item(settings, tr("&Sounds..."));                         // 1 > 14
    item(settings, tr("Co&lours..."));                        // 1 > 15
    item(settings, tr("&Fonts..."));                          // 1 > 16
    item(settings, tr("&Keyboard shortcuts..."));             // 1 > 17
    settings->addSeparator();                                 // 1 > 18
    checkItem(settings, tr("&Upper-case callsigns"), true);   // 1 > 19
    checkItem(settings, tr("Con&firm before saving"), false); // 1 > 20
    m_showCountry = checkItem(settings, tr("Show &country information"), true);   // 1 > 21
    m_showPrevious = checkItem(settings, tr("Show &previous QSOs"), true);        // 1 > 22
    checkItem(settings, tr("Always on &top"), false);         // 1 > 23
    settings->addSeparator();                                 // 1 > 24
    m_standardInterface = checkItem(settings, tr("S&tandard interface"), true);  // 1 > 25

    // Menus 2 and 3.
    QMenu *tools = addMenu(tr("&Tools"));
    item(tools, tr("&Statistics..."));
    item(tools, tr("&Award tracking..."));
    tools->addSeparator();
    item(tools, tr("&Back up the log..."));
    QMenu *help = addMenu(tr("&Help"));
    item(help, tr("&About Lumbra Log..."));
}

QAction *EditorMenuBar::item(QMenu *menu, const QString &text)
{
    QAction *a = command(menu, text);
    // Items whose work the stand-in leaves out say so instead of doing nothing.
    connect(a, &QAction::triggered, this, [this, a] { emit notAvailable(a->text().remove(QLatin1Char('&'))); });
    return a;
}

QAction *EditorMenuBar::command(QMenu *menu, const QString &text)
{
    QAction *a = menu->addAction(text);
    a->setProperty(CommandIdProperty, m_nextId++);
    return a;
}

QAction *EditorMenuBar::checkItem(QMenu *menu, const QString &text, bool checked)
{
    // A check mark is a setting of its own, work enough for an item.
    QAction *a = command(menu, text);
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

void EditorMenuBar::setOmniRig(bool on)
{
    (on ? m_omniRigOn : m_omniRigOff)->setChecked(true);
}
