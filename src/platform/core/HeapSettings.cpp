#include "platform/core/HeapSettings.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void HeapSettings::KeepBigBlocksInTheirOwnMappings() {
#if defined(__GLIBC__)
    // Setting the threshold by hand also turns off its adjustment on free.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}
