#pragma once
// What the program does when its X connection breaks.

namespace desktop {

// Xlib calls its I/O-error handler when the connection to the X server is lost; the default
// one calls exit(), whose static destructors then tear SDL down on the dead connection and
// can loop there for ever. Ours ends the process at once (EndForLostDisplay).
void EndWhenTheXConnectionIsLost();

}  // namespace desktop
