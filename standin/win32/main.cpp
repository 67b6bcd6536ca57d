// Lumbra_Log3.exe: the Win32 stand-in of the host log. It offers the host log's
// windows, with their classes, child order and menu, its settings file and its
// registry values, so the logging companion's Windows side can be run and tested
// without the real program (under Wine, or on Windows).
//
//   Lumbra_Log3.exe [--install FOLDER] [--logs "Main|Portable|..."]
//
// The install folder is the registry's InstallPath unless --install names one.
// The program ends when its new-QSO editor is closed.

#include "HostLogFolder.h"
#include "LumbraStandIn.h"

#include <windows.h>

#include <shellapi.h>

namespace {

std::vector<std::wstring> split(const std::wstring &text, wchar_t separator)
{
    std::vector<std::wstring> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t to = text.find(separator, from);
        const std::wstring part = text.substr(from, to == std::wstring::npos ? std::wstring::npos : to - from);
        if (!part.empty())
            parts.push_back(part);
        if (to == std::wstring::npos)
            break;
        from = to + 1;
    }
    return parts;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring install;
    std::vector<std::wstring> logs;
    for (int i = 1; argv && i + 1 < argc; i += 2) {
        const std::wstring option = argv[i];
        if (option == L"--install")
            install = argv[i + 1];
        else if (option == L"--logs")
            logs = split(argv[i + 1], L'|');
    }
    if (argv)
        LocalFree(argv);

    LumbraStandIn::Options options;
    options.folder = HostLogFolder(install.empty() ? HostLogFolder::fromRegistry() : install);
    options.logs = logs;
    LumbraStandIn program(std::move(options));
    if (!program.start())
        return 1;

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
