#pragma once

#include <string>

#include "platform/routines/Routine.h"

/// The road from any end of a run back to the home base.
namespace RunEnd {

/// Stops the play clock and fixes its text. An end that lingers before its results calls this early.
void StopClock();

/// Asks for the run reset, and waits until the home base stands.
Routine RebuildBase();

/// Stops the clock, wipes, shows the results under `title` and waits for them, resets the run, and lets the wipe leave
/// once the base is built. Control stays off.
Routine ReturnToBase(std::string title);

/// `ReturnToBase`, then control back.
Routine Finish(std::string title);

/// Runs `Finish` on the results window, for a caller that the run reset would destroy on the way.
void StartFinish(std::string title);

/// Where a run's end that a fault cuts short leaves the player: its DavoDidav are paid and saved, the windows of the
/// run's end go, and the run is reset with the archer held still until the base stands. It ends a boss training too.
void StartOver();

/// `StartOver` for a run whose end a fault cut short, maybe before that end could say what the run is owed: it is
/// owed now, unless its end had begun, and every window that the fault kept up is put away.
void CutShort();

}  // namespace RunEnd
