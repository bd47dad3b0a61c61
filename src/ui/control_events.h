#pragma once
// Control events leaving the window toolkit. The toolkit knows nothing of the system's handlers:
// the application sets the sink at start-up (its dispatch, which looks up the bound handler), and
// every click, page change and the window's creation is raised through it.

#include <cstdint>

namespace ui {

using ControlEventSink = void (*)(std::uint32_t window_identity, std::uint32_t control_identity, int event_number);

// Null: events go nowhere (a toolkit with no application above it).
void SetControlEventSink(ControlEventSink sink);

// Hands the event to the sink, synchronously.
void RaiseControlEvent(std::uint32_t window_identity, std::uint32_t control_identity, int event_number);

}  // namespace ui
