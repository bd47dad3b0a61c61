/*
 * Works out the whole-number scale an X11 desktop asks for. The GDK_SCALE environment value wins
 * when it is valid. Otherwise the last Xft.dpi line in the server's RESOURCE_MANAGER text decides,
 * and X11DesktopScale and AskedX11Scale choose between them the same way.
 */
#include "desktop/backends/sdl/desktop_scale.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "desktop/backends/pixel_scale.h"

namespace desktop {

namespace {

// Also strips a trailing carriage return, so CRLF lines parse.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

int ScaleFromXResources(std::string_view resources) {
  // One "name:\tvalue" a line; the last line naming Xft.dpi wins, as in the resource database.
  int scale = 1;
  // "Xft.dpi:\t192" gives 2, and 144 gives 1 because 1.5 rounds down.
  while (!resources.empty()) {
    const size_t end = resources.find('\n');
    std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || Trim(line.substr(0, colon)) != "Xft.dpi") continue;
    const std::string_view value = Trim(line.substr(colon + 1));
    double dpi = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), dpi);
    // Trailing text such as "96dpi", or a value of zero or less, leaves the line ignored.
    if (ec != std::errc{} || ptr != value.data() + value.size() || !(dpi > 0)) continue;
    scale = WholeScaleFromDpi(dpi);
  }
  return scale;
}

int ScaleFromGdkScale(const char* value) {
  if (value == nullptr) return 0;
  const std::string_view text = Trim(value);
  int scale = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
  // "2x" and "0" give 0, and "12" is capped to kMostScale.
  if (ec != std::errc{} || ptr != text.data() + text.size() || scale < 1) return 0;
  return std::min(scale, kMostScale);
}

int X11DesktopScale(const char* gdk_scale, std::string_view resources) {
  const int asked = ScaleFromGdkScale(gdk_scale);
  return asked != 0 ? asked : ScaleFromXResources(resources);
}

int AskedX11Scale() {
  const char* gdk_scale = std::getenv("GDK_SCALE");
  if (ScaleFromGdkScale(gdk_scale) != 0) return ScaleFromGdkScale(gdk_scale);
  Display* display = XOpenDisplay(nullptr);
  // Without a display, the scale is 1.
  if (display == nullptr) return 1;
  const char* resources = XResourceManagerString(display);
  // A server with no resource string gives 1.
  const int scale = ScaleFromXResources(resources != nullptr ? resources : "");
  XCloseDisplay(display);
  return scale;
}

}  // namespace desktop
