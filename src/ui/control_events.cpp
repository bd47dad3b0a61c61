/*
 * Holds one process-wide sink pointer. Raising calls it directly when set and drops the event when
 * null.
 */
#include "ui/control_events.h"

namespace ui {

namespace {
ControlEventSink sink = nullptr;
}  // namespace

void SetControlEventSink(ControlEventSink s) { sink = s; }

void RaiseControlEvent(std::uint32_t window_identity, std::uint32_t control_identity, int event_number) {
  if (sink != nullptr) sink(window_identity, control_identity, event_number);
}

}  // namespace ui
