#pragma once

// Responsibility: gives memory the program has freed back to the operating
// system, where the allocator keeps it otherwise (after a large backlog of small
// blocks). One implementation file per platform; the build picks it.
namespace MemoryRelease {

// Returns what the allocator holds free; costs a few milliseconds at most.
void releaseFreeMemory();

} // namespace MemoryRelease
