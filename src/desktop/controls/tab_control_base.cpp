/*
 * Answers TCM_GETCURSEL from CurrentSelection and passes every other message to the window's
 * default handling.
 */
#include "desktop/controls/tab_control_base.h"

namespace desktop {

std::intptr_t TabControlBase::OnMessage(std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam) {
  if (msg == TCM_GETCURSEL) return CurrentSelection();
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace desktop
