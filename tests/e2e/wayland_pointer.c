/* Gives a headless Wayland compositor's seat a pointer: a virtual pointer device
 * (wlr-virtual-pointer-unstable-v1), kept until standard input ends. A headless seat has no
 * input devices, and a compositor delivers pointer events to clients only while its seat has a
 * pointer; `swaymsg seat seat0 cursor ...` then moves and presses it. Prints "ready" once the
 * compositor has the device. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <wayland-client.h>

/* The two requests of the protocol this needs, described as wayland-scanner would. */
static const struct wl_interface virtual_pointer_interface = {"zwlr_virtual_pointer_v1", 1, 0, NULL, 0, NULL};
static const struct wl_interface* create_types[] = {&wl_seat_interface, &virtual_pointer_interface};
static const struct wl_message manager_requests[] = {{"create_virtual_pointer", "?on", create_types}};
static const struct wl_interface manager_interface = {"zwlr_virtual_pointer_manager_v1", 1, 1, manager_requests,
                                                      0, NULL};

static struct wl_seat* seat;
static struct wl_proxy* manager;

static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, "wl_seat") == 0 && seat == NULL)
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  else if (strcmp(interface, manager_interface.name) == 0)
    manager = wl_registry_bind(registry, name, &manager_interface, 1);
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

int main(void) {
  struct wl_display* display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "wayland_pointer: no Wayland display\n");
    return 1;
  }
  static const struct wl_registry_listener listener = {on_global, on_global_remove};
  wl_registry_add_listener(wl_display_get_registry(display), &listener, NULL);
  wl_display_roundtrip(display);
  if (seat == NULL || manager == NULL) {
    fprintf(stderr, "wayland_pointer: the compositor offers no virtual pointers\n");
    return 1;
  }
  struct wl_proxy* pointer =
      wl_proxy_marshal_flags(manager, 0, &virtual_pointer_interface, 1, 0, seat, NULL);
  if (pointer == NULL || wl_display_roundtrip(display) < 0) return 1;
  printf("ready\n");
  fflush(stdout);
  char buffer[64];
  while (read(0, buffer, sizeof buffer) > 0) {
  }
  wl_display_disconnect(display);
  return 0;
}
