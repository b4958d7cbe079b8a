#pragma once

#include <cstddef>

namespace engine {

/// Those that the process may run on, which may be fewer than the machine has: where it is one, every thread's work
/// comes out of the main thread's time.
size_t countProcessorsGiven();

/// Asks the scheduler to run the calling thread as soon as it wakes, for turns of a tenth of a millisecond, or, with
/// false, as it would by default. Where threads share one processor, a thread that waits for another program many
/// times over, as the main thread waits for the display while the driver loads, otherwise waits each time for the
/// turn of whichever thread runs meanwhile to end. Nothing where the system's scheduler takes no such request.
void takeShortTurns(bool shortTurns);

/// Lowers the calling thread's share of a processor that it shares with the main thread, for a thread whose work can
/// come later than a frame: on one processor the main thread, which draws every frame itself, then waits for it at
/// most a short turn now and then instead of a turn as long as its own. The thread cannot take its share back.
void giveWayToFrames();

}  // namespace engine
