#pragma once
// What the SDL tests read back from the X server: the X window behind an SDL window, and a picture
// of the whole screen.
#include "desktop/bitmap.h"

struct SDL_Window;

namespace sdl_test {

// The X window behind an SDL window (0 when there is none).
unsigned long X11WindowOf(SDL_Window* window);
// A picture of the whole screen, through ImageMagick's import; empty when that fails.
desktop::Bitmap Screenshot();

}  // namespace sdl_test
