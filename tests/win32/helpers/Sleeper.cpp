// orvtest-sleeper: waits, so the tests have a process of a chosen name (a copy of
// this program) to find and end. Ends by itself after a minute.
#include <windows.h>

int wmain()
{
    Sleep(60000);
    return 3;
}
