#include "MemoryRelease.h"

#include <malloc.h>

// glibc keeps freed blocks in its arenas (one per thread that allocated them) and
// hands back only the top of each; malloc_trim returns every whole free page of
// every arena. Other C libraries give memory back by themselves.
void MemoryRelease::releaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
