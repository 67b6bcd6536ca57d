#include "HostLogHandOver.h"

#include "Delay.h"
#include "HandOverSettings.h"
#include "HostLog.h"
#include "HostLogMenu.h"
#include "Registry.h"
#include "WindowSystem.h"

namespace {
// The set-up's page tabs: this client point selects the page with the OmniRig choice.
constexpr int CatTabX = 60;
constexpr int CatTabY = 239;
// The first button of the page's tool bar confirms the set-up.
constexpr int ConfirmX = 1;
constexpr int ConfirmY = 3;

// The run-time library's text conversion: a number (non-zero is true) or the words.
std::optional<bool> textToBool(const QString &text)
{
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    if (isNumber)
        return number != 0;
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}
} // namespace

std::optional<HostLogHandOver::StartValues> HostLogHandOver::readStartValues(Registry &registry, QString *error)
{
    registry.createKey(HostLog::EditorRegistryKey);
    const QString show = registry.readString(HostLog::EditorRegistryKey, QStringLiteral("IfShowOmniRig")).value_or(QString());
    const std::optional<bool> ifShow = textToBool(show);
    if (!ifShow) {
        if (error)
            *error = QStringLiteral("'%1' is not a valid boolean value").arg(show);
        return std::nullopt;
    }
    StartValues values;
    values.IfShowOmniRig = *ifShow;
    values.OmniRigCAT_Checked =
        registry.readString(HostLog::EditorRegistryKey, QStringLiteral("OmniRigCAT_Checked")).value_or(QString());
    return values;
}

HostLogHandOver::HostLogHandOver(WindowSystem &windows, Registry &registry, const HandOverSettings &settings,
                                 const StartValues &atStart)
    : m_windows(windows)
    , m_registry(registry)
    , m_settings(settings)
    , m_atStart(atStart)
{
}

bool HostLogHandOver::editorExists()
{
    return m_windows.findWindow(HostLog::EditorClass) != 0;
}

void HostLogHandOver::requestStandardInterface()
{
    HostLogMenu menu(m_windows);
    const HostLogMenu::Item standard = menu.item(StandardInterfaceItem);
    if (standard.exists() && !menu.checked(standard))
        menu.invoke(standard);
}

void HostLogHandOver::OmniRigOff()
{
    if (!m_settings.cbOmniRig())
        return;
    HostLogMenu menu(m_windows);
    const HostLogMenu::Item off = menu.item(OmniRigOffItem);
    if (!menu.checked(off))
        menu.invoke(off);
}

void HostLogHandOver::OmniRigRestore()
{
    if (!m_settings.cbOmniRig())
        return;
    const WindowSystem::Handle rig = m_windows.findWindow(HostLog::OmniRigClass);
    const bool rigVisible = m_windows.isVisible(rig);
    if (m_atStart.IfShowOmniRig) {
        // Choosing OmniRig in the set-up brings both the control and the choice back;
        // the menu item alone would leave the set-up's choice unchecked.
        giveBackThroughGlobalSetup();
    } else {
        HostLogMenu menu(m_windows);
        const HostLogMenu::Item on = menu.item(OmniRigOnItem);
        if (!menu.checked(on))
            menu.invoke(on);
    }
    Delay(1000);
    if (!rigVisible)
        m_windows.close(rig);
}

void HostLogHandOver::giveBackThroughGlobalSetup()
{
    using Delivery = WindowSystem::Delivery;
    HostLogMenu menu(m_windows);
    menu.invoke(menu.item(GlobalSetupItem));
    Delay(500);

    const WindowSystem::Handle setup = m_windows.findWindow(HostLog::GlobalSetupClass);
    const WindowSystem::Handle pages = m_windows.findChild(setup, 0, QStringLiteral("TRzPageControl"));
    m_windows.mouseDown(pages, CatTabX, CatTabY, WindowSystem::MK_LBUTTON);
    m_windows.mouseUp(pages, CatTabX, CatTabY, 0);

    // The one window found by its text: the box among the page's check boxes.
    const WindowSystem::Handle sheet = m_windows.findChild(pages, 0, QStringLiteral("TRzTabSheet"));
    const WindowSystem::Handle box = m_windows.findChild(sheet, 0, QStringLiteral("TCheckBox"), QStringLiteral("Omni-Rig"));
    m_windows.mouseDown(box, 0, 0, WindowSystem::MK_LBUTTON);
    m_windows.mouseUp(box, 0, 0, WindowSystem::MK_LBUTTON);
    Delay(500);

    const WindowSystem::Handle bar = m_windows.findChild(sheet, 0, QStringLiteral("TsToolBar"));
    m_windows.mouseDown(bar, ConfirmX, ConfirmY, WindowSystem::MK_LBUTTON, Delivery::Post);
    m_windows.mouseUp(bar, ConfirmX, ConfirmY, 0, Delivery::Post);
}

bool HostLogHandOver::CloseQuery(bool closing)
{
    // Nothing is given back to a host log that is not there.
    if (!editorExists())
        return true;
    if (m_settings.cbOmniRig() && !closing)
        OmniRigRestore();
    if (m_settings.cbCtrlF() && editorExists()) {
        HostLogMenu menu(m_windows);
        const HostLogMenu::Item standard = menu.item(StandardInterfaceItem);
        if (menu.checked(standard))
            menu.invoke(standard);
    }
    return true;
}

void HostLogHandOver::RestoreRegistry()
{
    if (!m_settings.cbOmniRig())
        return;
    if (!m_registry.createKey(HostLog::EditorRegistryKey))
        return;
    // Values that were false or empty at start are left as the host log has them.
    if (m_atStart.OmniRigCAT_Checked == QLatin1String("True"))
        m_registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("OmniRigCAT_Checked"), QStringLiteral("True"));
    if (m_atStart.IfShowOmniRig)
        m_registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("IfShowOmniRig"), QStringLiteral("-1"));
}

bool HostLogHandOver::hostLogGone()
{
    return m_settings.cbCloseafterLumbra() && !editorExists();
}

bool HostLogHandOver::decoderGone(bool closing) const
{
    return m_settings.cbClose() && closing;
}
