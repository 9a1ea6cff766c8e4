/*
 * Reads the process's memory use from the kernel's counters and converts it to bytes, with 0
 * standing for a failed read.
 */
#include "platform/core/ProcessMemory.h"

#include <cstdio>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

long long ProcessMemory::Resident() {
#if defined(__linux__)
    // The second field of statm: resident pages.
    long long size = 0, pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &size, &pages) != 2) pages = 0;
        std::fclose(f);
    }
    // The page size is asked at run time because it differs between systems.
    return pages * sysconf(_SC_PAGESIZE);
#else
    return 0;
#endif
}

long long ProcessMemory::PeakResident() {
#if defined(__linux__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<long long>(usage.ru_maxrss) * 1024;  // reported in KiB
#else
    return 0;
#endif
}
