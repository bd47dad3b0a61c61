#pragma once
// What ReadControlProperty needs of a loaded window: its identity, its controls and their raw
// property values.
#include <cstdint>
#include <string>
#include <utility>

namespace platform {

// How a property's raw value is converted before the caller sees it.
enum class PropertyType { kBoolean, kInteger, kText };

// A property's value as the control holds it.
struct RawProperty {
  PropertyType type = PropertyType::kInteger;
  std::int32_t integer = 0;  // boolean and integer properties
  std::string text;          // text properties, GBK bytes; empty stands for none as well

  static RawProperty Boolean(std::int32_t n) { return {PropertyType::kBoolean, n, {}}; }
  static RawProperty Integer(std::int32_t n) { return {PropertyType::kInteger, n, {}}; }
  static RawProperty Text(std::string bytes) { return {PropertyType::kText, 0, std::move(bytes)}; }
};

class LoadedWindow {
 public:
  virtual ~LoadedWindow() = default;

  // The identity of the window's description (the main window: 0x52010001).
  virtual std::uint32_t Identity() const = 0;
  // Whether the window's description holds a control of this record identity.
  virtual bool HasControl(std::uint32_t control) const = 0;
  // Whether the control's platform window exists.
  virtual bool ControlWindowExists(std::uint32_t control) const = 0;

  // Property 0 to 7, common to every control (left, top, width, height, tag, visible, disabled,
  // cursor), answered from the description. False when there is no such property.
  virtual bool ReadCommonProperty(std::uint32_t control, int number, RawProperty* value) = 0;
  // Own property `own_number` (the property number minus 8) of the control's kind, asked of the
  // live control: a check box or radio button's checked state (own number 10) is 1 for checked
  // and 0 otherwise and is stored back as the control's state; an edit box's text (own number 0)
  // is its whole window text. False when the kind has no such property.
  virtual bool ReadOwnProperty(std::uint32_t control, int own_number, int index, RawProperty* value) = 0;
};

// How ReadControlProperty finds a loaded window by its identity. The window toolkit keeps the
// loaded windows and sets the finder when it loads one; tests set their own. None set finds none.
using LoadedWindowFinder = LoadedWindow* (*)(std::uint32_t identity);
void SetLoadedWindowFinder(LoadedWindowFinder finder);
LoadedWindow* FindLoadedWindow(std::uint32_t identity);

}  // namespace platform
