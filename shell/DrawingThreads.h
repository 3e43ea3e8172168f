// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QtGlobal>

class QThreadPool;

// Qt draws, scales and converts large pictures in pieces on the threads of its global pool (a
// translucent fill or a scaled picture of a hundred lines is enough), and the screen's thread waits
// for every piece. A piece handed to a thread that could not start never runs: QThread::start fails
// quietly when the address space is used up (ulimit -v on a thin client), and the screen waits for
// ever. So the pool's threads are started once, before any window, and kept for the whole run: the
// pool never needs to start another. Call these first in main, before any other thread.
namespace vorsani {

// Starts up to `wanted` threads in `pool`, each with a stack of `stackBytes`, and keeps them: they
// never expire, and the pool's limit becomes the number started. Before each one, a thread of the
// same stack is started and ended here, and the pool is given none once that fails, so the pool
// never holds a thread that did not start. Returns how many run.
int keepPoolThreads(QThreadPool &pool, int wanted, qsizetype stackBytes);

// The C library gives every thread that allocates a heap of its own, each taking 64 MB of address
// space (reserved, not used): two dozen threads reserve more than a thin client allows a program.
// Two heaps serve all of this program's threads.
void shareHeapsBetweenThreads();

// Qt starts threads of its own as the first window comes (the window system's events, the desktop
// bus for a screen reader) and waits for them as for the pool's: in less address space than this
// (ulimit -v) they may not start, and the windows could not be drawn anyway (at 120 MB Qt cannot
// make their pictures). Whether the limit, if there is one, leaves this much; a line on standard
// error if not.
constexpr qint64 MinimumAddressSpaceMegabytes = 256;
bool enoughAddressSpace();

// All three, for Qt's global pool with as many threads as it would use (one a core). False, after a
// line on standard error, when the program cannot run: too little address space, or no thread
// could start.
bool startDrawingThreads();

} // namespace vorsani
