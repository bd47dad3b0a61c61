#pragma once
// Whether an assistive technology wants the program's controls: the session bus's accessibility
// service (org.a11y.Bus) says so in its org.a11y.Status properties IsEnabled and
// ScreenReaderEnabled. Asked once 200 ms after the event loop's first wait (the first frame)
// without waiting for the answer, and watched for changes, all through the event loop's wait; the
// module is loaded the first time either is true.
// No bus is started for the question: without a session bus address (or its socket in the
// runtime folder) nothing is asked, and the service is never auto-started. NO_AT_BRIDGE=1 turns
// the whole thing off.
namespace desktop {

// Starts the watch (once). Nothing when there is no session bus or NO_AT_BRIDGE=1.
void WatchAccessibilityStatus();
// At the orderly end: the bridge cleaned up, the bus connection closed.
void StopAccessibility();

}  // namespace desktop
