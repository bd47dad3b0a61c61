/*
 * Routes an event, raised under a window's identity and a control's identity, to the handler bound
 * to that record and event number. The window is looked up among the loaded windows. The window's
 * own record identity selects the window itself, and any other identity selects one of its
 * controls. A failed lookup or a window that is no longer alive raises a fatal error, and once the
 * end has begun, events are dropped.
 */
#include "app/control_events.h"

#include "runtime/fatal_error.h"
#include "runtime/shell_state.h"
#include "ui/loaded_descriptions.h"
#include "ui/loaded_windows.h"
#include "ui/main_window.h"

namespace app {
namespace {

// 未找到引发事件的窗口
constexpr char kWindowNotFound[] = "\xce\xb4\xd5\xd2\xb5\xbd\xd2\xfd\xb7\xa2\xca\xc2\xbc\xfe\xb5\xc4\xb4\xb0\xbf\xda";
// 未找到引发事件的窗口组件
constexpr char kControlNotFound[] =
    "\xce\xb4\xd5\xd2\xb5\xbd\xd2\xfd\xb7\xa2\xca\xc2\xbc\xfe\xb5\xc4\xb4\xb0\xbf\xda\xd7\xe9\xbc\xfe";
// 引发事件的窗口组件无效
constexpr char kControlNotValid[] =
    "\xd2\xfd\xb7\xa2\xca\xc2\xbc\xfe\xb5\xc4\xb4\xb0\xbf\xda\xd7\xe9\xbc\xfe\xce\xde\xd0\xa7";

}  // namespace

void DispatchControlEvent(std::uint32_t window_identity, std::uint32_t control_identity, int event_number) {
  // Once the end has begun, no handler runs, even for a window that is still loaded.
  if (runtime::EndHasBegun()) return;
  ui::MainWindow* window = ui::FindLoadedWindow(window_identity);
  if (window == nullptr) runtime::FatalError(kWindowNotFound, 0);

  // The window raises events under its own record's identity; a control under its record's.
  const ui::description::Record* record = nullptr;
  if (control_identity == window->WindowRecord().identity) {
    if (!window->IsAlive()) runtime::FatalError(kControlNotValid, 0);
    record = &window->WindowRecord();
  } else {
    const ui::Control* control = window->FindControl(control_identity);
    if (control == nullptr) runtime::FatalError(kControlNotFound, 0);
    if (control->window == nullptr || !control->window->IsAlive()) runtime::FatalError(kControlNotValid, 0);
    record = control->record;
  }

  ui::EventHandler handler = ui::FindBoundHandler(*record, static_cast<std::uint32_t>(event_number));
  // When a record has no handler bound for the event number, the event is ignored.
  if (handler != nullptr) handler();
}

}  // namespace app
