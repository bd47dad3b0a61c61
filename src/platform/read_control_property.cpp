/*
 * Reads one property of a control on a loaded window and turns it into a PropertyValue. Numbers
 * from kFirstOwnProperty up go to the control's own reader, which also needs the control's window
 * to exist; lower numbers go to the common reader. A window that is not loaded is a fatal error.
 */
#include "platform/read_control_property.h"

#include <cstring>

#include "platform/loaded_window.h"
#include "runtime/fatal_error.h"
#include "runtime/heap.h"

namespace platform {
namespace {

// "未载入欲访问窗口组件所在的窗口"
constexpr char kWindowNotLoaded[] =
    "\xce\xb4\xd4\xd8\xc8\xeb\xd3\xfb\xb7\xc3\xce\xca\xb4\xb0\xbf\xda\xd7\xe9\xbc\xfe\xcb\xf9\xd4\xda"
    "\xb5\xc4\xb4\xb0\xbf\xda";
// "指定窗口尚未载入"
constexpr char kControlWindowMissing[] = "\xd6\xb8\xb6\xa8\xb4\xb0\xbf\xda\xc9\xd0\xce\xb4\xd4\xd8\xc8\xeb";

PropertyValue Convert(const RawProperty& raw) {
  PropertyValue value;
  switch (raw.type) {
    case PropertyType::kBoolean:
      // Only exactly 1 counts as true, so 2 or -1 read as 0.
      value.integer = raw.integer == 1 ? 1 : 0;
      break;
    case PropertyType::kInteger:
      value.integer = raw.integer;
      break;
    case PropertyType::kText:
      if (!raw.text.empty()) {
        // Up to the first zero byte, as a window text would be.
        const std::size_t length = strnlen(raw.text.data(), raw.text.size());
        if (length > 0) {
          // The caller owns this heap block; for example, a raw text "ab", zero, "cd" of size 5
          // gives length 2 and a 3-byte block.
          value.text = static_cast<char*>(runtime::AllocateMemory(length + 1));
          std::memcpy(value.text, raw.text.data(), length);
          value.text[length] = '\0';
        }
      }
      break;
  }
  return value;
}

}  // namespace

PropertyValue ReadControlProperty(std::uint32_t window_identity, std::uint32_t control, int property,
                                  int index) {
  LoadedWindow* window = FindLoadedWindow(window_identity);
  if (window == nullptr) runtime::FatalError(kWindowNotLoaded, 0);
  // An unknown control or a negative property number is not an error: the empty value comes back.
  if (!window->HasControl(control) || property < 0) return {};

  RawProperty raw;
  if (property >= kFirstOwnProperty) {
    if (!window->ControlWindowExists(control)) runtime::FatalError(kControlWindowMissing, 0);
    if (!window->ReadOwnProperty(control, property - kFirstOwnProperty, index, &raw)) return {};
  } else if (!window->ReadCommonProperty(control, property, &raw)) {
    return {};
  }
  return Convert(raw);
}

}  // namespace platform
