#include "EditorMenu.h"

namespace {

class Builder
{
public:
    void command(HMENU menu, unsigned id, const wchar_t *text) { AppendMenuW(menu, MF_STRING, id, text); }
    void other(HMENU menu, const wchar_t *text) { command(menu, m_next++, text); }
    void check(HMENU menu, unsigned id, const wchar_t *text, bool checked)
    {
        AppendMenuW(menu, MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), id, text);
    }
    void otherCheck(HMENU menu, const wchar_t *text, bool checked) { check(menu, m_next++, text, checked); }
    void separator(HMENU menu) { AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); }
    HMENU submenu(HMENU menu, const wchar_t *text)
    {
        HMENU sub = CreatePopupMenu();
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text);
        return sub;
    }

private:
    unsigned m_next = EditorMenu::FirstOther;
};

} // namespace

HMENU EditorMenu::create(bool standardInterface, bool omniRigOn)
{
    Builder b;
    HMENU bar = CreateMenu();

    // Menu 0: Log.
    HMENU log = b.submenu(bar, L"&Log");
    b.command(log, NewQso, L"&New QSO\tCtrl+N");
    b.command(log, SaveQso, L"&Save QSO\tCtrl+S");
    b.command(log, EditLastQso, L"&Edit last QSO...");
    b.separator(log);
    b.other(log, L"&Logs...");
    b.other(log, L"&Import ADIF...");
    b.other(log, L"E&xport ADIF...");
    b.separator(log);
    b.command(log, CloseEditor, L"&Close");

    // Menu 1: Settings. Its positions are fixed facts of the host log.
    HMENU settings = b.submenu(bar, L"&Settings");
    HMENU radio = b.submenu(settings, L"&Radio");                  // 1 > 0
    b.command(radio, RigWindow, L"Rig &window");                   // 1 > 0 > 0
    b.otherCheck(radio, L"&Poll the rig", true);                   // 1 > 0 > 1
    b.separator(radio);                                            // 1 > 0 > 2
    b.other(radio, L"R&otator...");                                // 1 > 0 > 3
    b.other(radio, L"&Band map...");                               // 1 > 0 > 4
    b.otherCheck(radio, L"Set &mode from the rig", false);         // 1 > 0 > 5
    b.separator(radio);                                            // 1 > 0 > 6
    HMENU cat = b.submenu(radio, L"&CAT");                         // 1 > 0 > 7
    b.other(cat, L"CAT &settings...");                             // 1 > 0 > 7 > 0
    b.check(cat, OmniRigOn, L"OmniRig on", false);                 // 1 > 0 > 7 > 1
    b.check(cat, OmniRigOff, L"OmniRig off", false);               // 1 > 0 > 7 > 2
    b.separator(cat);
    b.other(cat, L"OmniRig &setup...");

    b.other(settings, L"Station &profile...");                     // 1 > 1
    b.other(settings, L"&Operator...");                            // 1 > 2
    b.separator(settings);                                         // 1 > 3
    b.other(settings, L"&Bands and modes...");                     // 1 > 4
    b.other(settings, L"&Awards...");                              // 1 > 5
    b.command(settings, GlobalSetup, L"&Global set-up...");        // 1 > 6
    b.separator(settings);                                         // 1 > 7
    b.other(settings, L"DX &cluster...");                          // 1 > 8
    b.other(settings, L"Call&book...");                            // 1 > 9
    b.other(settings, L"&LoTW...");                                // 1 > 10
    b.other(settings, L"&eQSL...");                                // 1 > 11
    b.other(settings, L"Club &Log...");                            // 1 > 12
    b.separator(settings);                                         // 1 > 13
    b.other(settings, L"&Sounds...");                              // 1 > 14
    b.other(settings, L"Co&lours...");                             // 1 > 15
    b.other(settings, L"&Fonts...");                               // 1 > 16
    b.other(settings, L"&Keyboard shortcuts...");                  // 1 > 17
    b.separator(settings);                                         // 1 > 18
    b.otherCheck(settings, L"&Upper-case callsigns", true);        // 1 > 19
    b.otherCheck(settings, L"Con&firm before saving", false);      // 1 > 20
    b.otherCheck(settings, L"Show &country information", true);    // 1 > 21
    b.otherCheck(settings, L"Show &previous QSOs", true);          // 1 > 22
    b.otherCheck(settings, L"Always on &top", false);              // 1 > 23
    b.separator(settings);                                         // 1 > 24
    b.check(settings, StandardInterface, L"S&tandard interface", standardInterface); // 1 > 25

    // Menus 2 and 3.
    HMENU tools = b.submenu(bar, L"&Tools");
    b.other(tools, L"&Statistics...");
    b.other(tools, L"&Award tracking...");
    b.separator(tools);
    b.other(tools, L"&Back up the log...");
    HMENU help = b.submenu(bar, L"&Help");
    b.other(help, L"&About Lumbra Log...");

    setOmniRig(bar, omniRigOn);
    return bar;
}

void EditorMenu::setOmniRig(HMENU bar, bool on)
{
    // By command: the bar's submenus are searched.
    CheckMenuItem(bar, OmniRigOn, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(bar, OmniRigOff, MF_BYCOMMAND | (on ? MF_UNCHECKED : MF_CHECKED));
}

void EditorMenu::setStandardInterface(HMENU bar, bool standard)
{
    CheckMenuItem(bar, StandardInterface, MF_BYCOMMAND | (standard ? MF_CHECKED : MF_UNCHECKED));
}
