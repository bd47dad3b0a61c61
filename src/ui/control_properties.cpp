/*
 * Answers property reads for one window's controls by control identity. Common properties 0 to 7
 * come from the record's stored common part, not from the live window. Own properties go to the
 * control's kind through its read_property entry. An unknown control, number, kind or refused read
 * returns false and leaves *value unchanged.
 */
#include "ui/control_properties.h"

#include <utility>

#include "ui/description/stored_form.h"
#include "ui/main_window.h"

namespace ui {

namespace {

RawProperty Integer(std::int32_t n) { return RawProperty::Integer(n); }
// Booleans are reported as the integers 1 and 0.
RawProperty Boolean(bool b) { return RawProperty::Boolean(b ? 1 : 0); }

}  // namespace

std::uint32_t ControlProperties::Identity() const { return window_.Identity(); }

bool ControlProperties::HasControl(std::uint32_t control) const { return window_.FindControl(control) != nullptr; }

// Unlike HasControl, this also needs the record to have a window that still reports itself alive.
bool ControlProperties::ControlWindowExists(std::uint32_t control) const {
  const Control* c = window_.FindControl(control);
  return c != nullptr && c->window != nullptr && c->window->IsAlive();
}

bool ControlProperties::ReadCommonProperty(std::uint32_t control, int number, RawProperty* value) {
  const Control* c = window_.FindControl(control);
  if (c == nullptr) return false;
  const description::CommonPart& common = c->record->common;
  switch (number) {
    case 0: *value = Integer(common.left); return true;
    case 1: *value = Integer(common.top); return true;
    case 2: *value = Integer(common.width); return true;
    case 3: *value = Integer(common.height); return true;
    case 4: *value = RawProperty::Text(common.tag); return true;
    // Visible and disabled are single bits of the stored flags. For example, flags with only
    // kFlagVisible set read 5 as 1 and 6 as 0.
    case 5: *value = Boolean((common.flags & description::kFlagVisible) != 0); return true;
    case 6: *value = Boolean((common.flags & description::kFlagDisabled) != 0); return true;
    case 7: *value = Integer(static_cast<std::int32_t>(common.cursor_slot)); return true;
    default: return false;
  }
}

bool ControlProperties::ReadOwnProperty(std::uint32_t control, int own_number, int index, RawProperty* value) {
  (void)index;  // every property the system reads is a single value
  Control* c = window_.FindControl(control);
  if (c == nullptr) return false;
  const KindOps* kind = FindKind(c->Type());
  // Kinds without a reader, such as the Button kind, have no own properties to read.
  if (kind == nullptr || kind->read_property == nullptr) return false;
  // The kind's reader gets the whole control and may refuse the number. The check box and radio
  // kinds also write the answer into the control's data.
  std::optional<RawProperty> raw = kind->read_property(*c, own_number);
  if (!raw) return false;
  *value = std::move(*raw);
  return true;
}

}  // namespace ui
