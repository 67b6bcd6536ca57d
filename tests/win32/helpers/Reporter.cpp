// orvtest-reporter: writes where it was started and what it was given into
// report.txt in its working folder, UTF-8, one line each: the working folder, the
// arguments as CommandLineToArgvW splits them, a line "--", then the arguments as
// the C runtime gave them to wmain. It writes a temporary file first and renames
// it, so a reader never sees half of it.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    std::string report = utf8(folder) + "\n";
    int count = 0;
    wchar_t **split = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; split && i < count; ++i)
        report += utf8(split[i]) + "\n";
    if (split)
        LocalFree(split);
    report += "--\n";
    for (int i = 1; i < argc; ++i)
        report += utf8(argv[i]) + "\n";

    HANDLE f = CreateFileW(L"report.tmp", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(f, report.data(), DWORD(report.size()), &written, nullptr);
    CloseHandle(f);
    return MoveFileExW(L"report.tmp", L"report.txt", MOVEFILE_REPLACE_EXISTING) ? 0 : 2;
}
