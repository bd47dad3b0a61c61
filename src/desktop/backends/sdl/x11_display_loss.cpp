// Kept apart from the rest of the backend: Xlib's headers define names (None, Window, Status)
// that the window system uses too.
#include "desktop/backends/sdl/x11_display_loss.h"

#include <X11/Xlib.h>

#include "desktop/backends/sdl/end_requests.h"

namespace desktop {

namespace {

int EndWithTheXConnection(Display*) { EndForLostDisplay(); }

}  // namespace

// SDL reaches Xlib through a library it loads itself; it is the same libX11 as ours, and the
// handler is one for the whole process, its second connection included.
void EndWhenTheXConnectionIsLost() { XSetIOErrorHandler(EndWithTheXConnection); }

}  // namespace desktop
