/*
 * Hands freed heap pages back through glibc's malloc_trim; built with another C library, the call
 * does nothing.
 */
#include "FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorsani {

void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace vorsani
