/*
 * Opens a private Wayland event queue on an existing display and gathers, through the registry,
 * the first shared-memory global and every output of version 2 or later together with its scale.
 * The registry is made through a display wrapper set on that queue, so its events, and those of
 * everything bound from it, run only when DispatchPending or Roundtrip dispatch that queue. Open
 * must finish its two round trips before Shm or Scale mean anything, and Lost guards later
 * requests so nothing is sent after the compositor has ended the connection.
 */
#include "desktop/backends/sdl/wayland_connection.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace desktop {

namespace {

void IgnoreGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                    int32_t) {}
void IgnoreMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void IgnoreDone(void*, wl_output*) {}

}  // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::Open(wl_display* display) {
  if (display == nullptr) return nullptr;
  std::unique_ptr<WaylandConnection> c(new WaylandConnection(display));
  c->queue_ = wl_display_create_queue(display);
  c->wrapper_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  // A failure here still runs the destructor, which skips whatever stayed null.
  if (c->queue_ == nullptr || c->wrapper_ == nullptr) return nullptr;
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(c->wrapper_), c->queue_);
  c->registry_ = wl_display_get_registry(c->wrapper_);
  static const wl_registry_listener kListener = {&WaylandConnection::OnGlobal, &WaylandConnection::OnGlobalRemove};
  // The connection itself is the listener data, so it must stay at this address; the unique_ptr
  // keeps it there.
  wl_registry_add_listener(c->registry_, &kListener, c.get());
  // The globals, then what the outputs bound on the first round say of themselves.
  if (!c->Roundtrip() || !c->Roundtrip() || c->shm_ == nullptr) return nullptr;
  return c;
}

WaylandConnection::~WaylandConnection() {
  // Nothing is sent on a connection that is gone.
  const bool alive = !Lost();
  for (auto& output : outputs_)
    if (alive && output->proxy != nullptr) wl_output_destroy(output->proxy);
  if (alive && shm_ != nullptr) wl_shm_destroy(shm_);
  if (alive && registry_ != nullptr) wl_registry_destroy(registry_);
  // The wrapper is destroyed even on a lost connection, since destroying a wrapper frees only
  // client-side state and sends nothing.
  if (wrapper_ != nullptr) wl_proxy_wrapper_destroy(wrapper_);
  if (alive && queue_ != nullptr) wl_event_queue_destroy(queue_);
}

void WaylandConnection::OnGlobal(void* data, wl_registry* registry, unsigned name, const char* interface,
                                 unsigned version) {
  auto* self = static_cast<WaylandConnection*>(data);
  // Only the first wl_shm is kept, bound at version 1; any later one is ignored.
  if (std::strcmp(interface, wl_shm_interface.name) == 0 && self->shm_ == nullptr) {
    self->shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
    // Version 2 is the first to tell the scale.
    auto output = std::make_unique<Output>();
    output->name = name;
    output->proxy = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    static const wl_output_listener kListener = {IgnoreGeometry, IgnoreMode, IgnoreDone,
                                                 &WaylandConnection::OnOutputScale};
    // Each Output sits behind its own unique_ptr, so this listener data stays valid when outputs_
    // grows and reallocates.
    wl_output_add_listener(output->proxy, &kListener, output.get());
    self->outputs_.push_back(std::move(output));
  }
}

// Only outputs are tracked here; the removal of the shm global or of an unknown name is ignored.
void WaylandConnection::OnGlobalRemove(void* data, wl_registry*, unsigned name) {
  auto* self = static_cast<WaylandConnection*>(data);
  auto gone = std::find_if(self->outputs_.begin(), self->outputs_.end(), [&](const auto& o) { return o->name == name; });
  if (gone == self->outputs_.end()) return;
  wl_output_destroy((*gone)->proxy);
  self->outputs_.erase(gone);
}

void WaylandConnection::OnOutputScale(void* data, wl_output*, int scale) {
  // A scale below 1 is taken as 1, so Scale never returns less than 1.
  static_cast<Output*>(data)->scale = std::max(scale, 1);
}

int WaylandConnection::Scale() const {
  int scale = 1;
  // Outputs at scales 1 and 2, for example, give 2.
  for (const auto& output : outputs_) scale = std::max(scale, output->scale);
  return scale;
}

void WaylandConnection::DispatchPending() {
  if (!Lost()) wl_display_dispatch_queue_pending(display_, queue_);
}

bool WaylandConnection::Roundtrip() { return !Lost() && wl_display_roundtrip_queue(display_, queue_) >= 0; }

bool WaylandConnection::Lost() const { return wl_display_get_error(display_) != 0; }

}  // namespace desktop
