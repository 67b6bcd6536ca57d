#include "MemoryRelease.h"

#include <malloc.h>

// The C runtime allocates from a Windows heap, which gives large free ranges back
// by itself; _heapmin compacts it (HeapCompact) so the smaller free blocks left by
// a backlog of datagrams are decommitted as well.
void MemoryRelease::releaseFreeMemory()
{
    _heapmin();
}
