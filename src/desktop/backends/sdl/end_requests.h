#pragma once
// The two ways the program's end comes from outside its window.
//
// A request to end (SIGTERM, SIGINT, SIGHUP: a logout, Ctrl+C, the terminal closing) ends the
// program as closing its window does. The handler only notes the request and writes one byte
// into a pipe, so that a wait on the display wakes at once; the event loop then ends in order.
// A second such signal ends the process at once (the default action is back by then).
//
// The display going away (the X server ended, the Wayland compositor gone) leaves nothing to
// close in order: the process ends at once with a line on standard error and exit status 1,
// without static destructors, which would talk to the dead connection.

namespace desktop {

// Puts the handlers in place; SDL's own for SIGINT and SIGTERM must be off (its hint).
void CatchEndRequests();
// Whether an end was requested since the handlers were put in place.
bool EndRequested();
// Readable once an end was requested (-1 when the handlers are not in place).
int EndRequestFd();

// Ends the process for a lost display connection. Async-signal-safe; never returns.
[[noreturn]] void EndForLostDisplay();

}  // namespace desktop
