// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "DrawingThreads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib> // says which C library this is: __GLIBC__ is not the compiler's own
#include <memory>

#include <pthread.h>
#include <sys/resource.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorsani {

namespace {

// Qt's pieces of work need a few kilobytes of stack (buffers of a thousand pixels); the eight
// megabytes of the default would be address space spent for nothing.
constexpr qsizetype DrawingStackBytes = 512 * 1024;
// How long a started thread may take to begin, on a machine that is very busy at the start.
constexpr int BeginWithinMs = 10'000;

// Whether a thread with a stack of `stackBytes` can start now. The C library keeps the stack of
// one that has ended for the next thread of the same size, so the pool's next thread takes it.
bool threadCanStart(qsizetype stackBytes)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, size_t(stackBytes)) == 0
                         && pthread_create(&thread, &attributes, [](void *) -> void * { return nullptr; }, nullptr) == 0;
    pthread_attr_destroy(&attributes);
    if (started)
        pthread_join(thread, nullptr);
    return started;
}

// The threads' first piece of work: each holds its thread until all have begun, so that every
// start makes a new thread instead of handing the piece to one already free.
struct Muster {
    QSemaphore begun;
    QSemaphore gate;
    std::atomic<int> count = 0;
};

} // namespace

int keepPoolThreads(QThreadPool &pool, int wanted, qsizetype stackBytes)
{
    pool.setStackSize(uint(stackBytes));
    pool.setExpiryTimeout(-1); // a thread that expired would have to start again later
    pool.setMaxThreadCount(wanted);
    const auto muster = std::make_shared<Muster>();
    int started = 0;
    while (started < wanted && threadCanStart(stackBytes)) {
        pool.start([muster] {
            ++muster->count;
            muster->begun.release();
            muster->gate.acquire();
        });
        ++started;
    }
    // The limit counts every thread the pool holds, so that it never starts one more.
    pool.setMaxThreadCount(std::max(started, 1));
    const bool allBegun = muster->begun.tryAcquire(started, BeginWithinMs);
    muster->gate.release(started);
    return allBegun ? started : muster->count.load();
}

void shareHeapsBetweenThreads()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

bool enoughAddressSpace()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || limit.rlim_cur >= rlim_t(MinimumAddressSpaceMegabytes) << 20)
        return true;
    std::fprintf(stderr, "vorsani: cannot start: it may use %llu MB of address space (ulimit -v), and needs %lld MB\n",
                 static_cast<unsigned long long>(limit.rlim_cur >> 20), MinimumAddressSpaceMegabytes);
    return false;
}

bool startDrawingThreads()
{
    if (!enoughAddressSpace())
        return false;
    shareHeapsBetweenThreads();
    QThreadPool *pool = QThreadPool::globalInstance();
    if (keepPoolThreads(*pool, pool->maxThreadCount(), DrawingStackBytes) > 0)
        return true;
    std::fputs("vorsani: cannot start: the system lets it start no thread (too little memory, or a limit "
               "on its address space)\n",
               stderr);
    return false;
}

} // namespace vorsani
