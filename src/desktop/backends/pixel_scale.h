#pragma once
// Screen pixels per pixel of ours, as the desktop asks for it through its dots per inch: whole
// steps of 96 dpi only. A scale of 2 doubles every pixel; a desktop asking for less than 2 (96 dpi,
// or 1.5 x) gets the window at its own size, since a fractional scale cannot keep the classic
// look's one-pixel lines crisp.

namespace desktop {

// More than any screen asks for: a silly value cannot make a huge window.
inline constexpr int kMostScale = 8;

// dpi / 96 in whole steps, at least 1 (also for a value that is no number of dots) and at most
// kMostScale.
int WholeScaleFromDpi(double dpi);

// A screen pixel's place in the program's pixels, `scale` screen pixels to one: left of or above
// the origin too, so that a pointer just outside the window stays outside.
int Unscale(int v, int scale);

}  // namespace desktop
