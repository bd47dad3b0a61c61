#pragma once
// The whole-number scale an X11 desktop asks windows to be drawn at (desktop/backends/pixel_scale.h).
#include <string_view>

namespace desktop {

// From an X server's RESOURCE_MANAGER text: Xft.dpi divided by 96, whole steps only; 1 without it.
int ScaleFromXResources(std::string_view resources);
// From GDK_SCALE's value: a whole number of at least 1; 0 when it is unset or not such a number.
int ScaleFromGdkScale(const char* value);
// On X11: GDK_SCALE where it is set, otherwise the resources' Xft.dpi.
int X11DesktopScale(const char* gdk_scale, std::string_view resources);
// The scale the X11 desktop of DISPLAY asks for. The resources are the server's RESOURCE_MANAGER
// text, which Xlib reads when it connects; SDL keeps its connection to itself, so a short one of
// our own reads it, and only when GDK_SCALE does not settle the matter.
int AskedX11Scale();

}  // namespace desktop
