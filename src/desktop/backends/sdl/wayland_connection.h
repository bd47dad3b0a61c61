#pragma once
// Our own use of SDL's Wayland connection: shared-memory buffers for drawing, and the outputs'
// scale. Everything of ours runs on an event queue of its own, so SDL's dispatching never calls
// into our listeners and ours never steals SDL's events.
#include <memory>
#include <vector>

struct wl_display;
struct wl_event_queue;
struct wl_output;
struct wl_registry;
struct wl_shm;

namespace desktop {

class WaylandConnection {
 public:
  // Null when `display` offers no shared-memory buffers.
  static std::unique_ptr<WaylandConnection> Open(wl_display* display);
  ~WaylandConnection();
  WaylandConnection(const WaylandConnection&) = delete;
  WaylandConnection& operator=(const WaylandConnection&) = delete;

  wl_display* Display() const { return display_; }
  wl_event_queue* Queue() const { return queue_; }
  wl_shm* Shm() const { return shm_; }
  // The greatest scale any output asks for (1 when none says).
  int Scale() const;
  // Runs our listeners for what has arrived; never blocks.
  void DispatchPending();
  // Waits for the compositor to answer everything asked so far. False when the connection is gone.
  bool Roundtrip();
  // The compositor is gone, or ended the connection over an error.
  bool Lost() const;

  struct Output {
    wl_output* proxy = nullptr;
    unsigned name = 0;
    int scale = 1;
  };

 private:
  explicit WaylandConnection(wl_display* display) : display_(display) {}
  static void OnGlobal(void* data, wl_registry* registry, unsigned name, const char* interface, unsigned version);
  static void OnGlobalRemove(void* data, wl_registry* registry, unsigned name);
  static void OnOutputScale(void* data, wl_output* output, int scale);

  wl_display* display_;
  wl_display* wrapper_ = nullptr;  // the display as a proxy on our queue
  wl_event_queue* queue_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_shm* shm_ = nullptr;
  std::vector<std::unique_ptr<Output>> outputs_;
};

}  // namespace desktop
