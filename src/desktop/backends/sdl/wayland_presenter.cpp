/*
 * Draws an SDL window's layers into shared-memory wl_buffers and attaches them to SDL's surface.
 * Present first pulls pending events through the connection, drops every buffer when the scale or
 * size changes, and adds the changed rectangles to each buffer's stale region. It then picks a
 * buffer the compositor is not holding, redraws only what that buffer lacks, and attaches,
 * damages, commits and flushes. ShmBuffer's busy flag is set on attach and cleared by the
 * compositor's release event, which arrives only while the connection's queue is dispatched.
 */
#include "desktop/backends/sdl/wayland_presenter.h"

#include <SDL2/SDL_syswm.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>

namespace desktop {

namespace {

// A buffer the compositor may still be reading (the one on the screen, and the one before it while
// the compositor has not let go of it) is never drawn into; a third is drawn into meanwhile.
constexpr size_t kMostBuffers = 4;

class ShmBuffer {
 public:
  static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, int width, int height) {
    // Four bytes per XRGB8888 pixel: a 634 x 425 window at scale 2 is 1268 x 850 pixels, 4,311,200
    // bytes.
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    const int fd = memfd_create("shopassist-window", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    std::unique_ptr<ShmBuffer> b(new ShmBuffer());
    b->bytes_ = bytes;
    // If the file cannot be sized or mapped, buffer_ stays null and null is returned below; the
    // destructor unmaps only what was mapped.
    if (ftruncate(fd, static_cast<off_t>(bytes)) == 0) {
      void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      if (data != MAP_FAILED) {
        b->data_ = static_cast<std::uint32_t*>(data);
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(bytes));
        b->buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
        wl_shm_pool_destroy(pool);  // the buffer keeps the memory
        static const wl_buffer_listener kListener = {&ShmBuffer::OnRelease};
        wl_buffer_add_listener(b->buffer_, &kListener, b.get());
      }
    }
    // The descriptor is not needed once the pool has been made from it, nor after a failure.
    close(fd);
    if (b->buffer_ == nullptr) return nullptr;
    b->width_ = width;
    b->height_ = height;
    return b;
  }
  ~ShmBuffer() {
    if (buffer_ != nullptr) wl_buffer_destroy(buffer_);
    if (data_ != nullptr) munmap(data_, bytes_);
  }

  wl_buffer* Proxy() const { return buffer_; }
  std::uint32_t* Data() const { return data_; }
  int Width() const { return width_; }
  bool busy = false;
  Region stale;  // unscaled: what changed since this buffer was last drawn

 private:
  ShmBuffer() = default;
  static void OnRelease(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy = false; }

  wl_buffer* buffer_ = nullptr;
  std::uint32_t* data_ = nullptr;
  size_t bytes_ = 0;
  int width_ = 0;
  int height_ = 0;
};

class WaylandPresenter : public Presenter {
 public:
  // Holds a reference to the connection, so the connection must outlive the presenter.
  WaylandPresenter(WaylandConnection& connection, wl_surface* surface) : connection_(connection), surface_(surface) {}
  ~WaylandPresenter() override {
    // A dead connection takes no requests; the memory goes with the process.
    if (connection_.Lost())
      for (auto& b : buffers_) (void)b.release();
  }

  void Present(const std::vector<PixelLayer>& layers, const std::vector<Rect>& changed) override {
    if (layers.empty() || connection_.Lost()) return;
    // Runs pending release and scale events first, so the busy flags and Scale are current.
    connection_.DispatchPending();
    const PixelLayer& base = layers.front();
    const int scale = connection_.Scale();
    if (scale != scale_ || base.width != width_ || base.height != height_) {
      // Buffers of the old size or scale cannot be reused; the new ones FreeBuffer makes start
      // fully stale.
      buffers_.clear();
      scale_ = scale;
      width_ = base.width;
      height_ = base.height;
    }
    const Rect bounds{0, 0, width_, height_};
    // Every buffer, the one about to be drawn included, learns of the change in unscaled
    // coordinates clipped to the window.
    for (auto& b : buffers_)
      for (const Rect& r : changed) b->stale.Add(r.Intersect(bounds));
    ShmBuffer* buffer = FreeBuffer();
    // When no buffer is free or one could not be made, this frame is skipped, and its changes stay
    // in the stale regions for the next one.
    if (buffer == nullptr) return;
    for (const Rect& r : buffer->stale.Rects()) DrawLayers(layers, r, scale_, buffer->Data(), buffer->Width());
    buffer->stale.Clear();
    buffer->busy = true;

    wl_surface_set_buffer_scale(surface_, scale_);
    wl_surface_attach(surface_, buffer->Proxy(), 0, 0);
    // From surface version 4 on, damage is given in buffer pixels and so is scaled: a rect at left
    // 10 and width 5 at scale 2 becomes 20 and 10. Older surfaces take surface coordinates.
    const bool buffer_damage = wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface_)) >= 4;
    for (const Rect& r0 : changed) {
      const Rect r = r0.Intersect(bounds);
      if (r.IsEmpty()) continue;
      if (buffer_damage) wl_surface_damage_buffer(surface_, r.left * scale_, r.top * scale_, r.Width() * scale_, r.Height() * scale_);
      else wl_surface_damage(surface_, r.left, r.top, r.Width(), r.Height());
    }
    wl_surface_commit(surface_);
    wl_display_flush(connection_.Display());
  }

 private:
  ShmBuffer* FreeBuffer() {
    // The second pass runs only after a round trip has let the compositor release buffers; if none
    // is free then either, the frame is given up.
    for (int attempt = 0; attempt < 2; ++attempt) {
      for (auto& b : buffers_)
        if (!b->busy) return b.get();
      if (buffers_.size() < kMostBuffers) {
        auto b = ShmBuffer::Create(connection_.Shm(), width_ * scale_, height_ * scale_);
        if (b == nullptr) return nullptr;
        // A fresh buffer holds nothing yet, so all of it is stale.
        b->stale.Add(Rect{0, 0, width_, height_});
        buffers_.push_back(std::move(b));
        return buffers_.back().get();
      }
      // All held by the compositor: it lets go of them once it has shown the newest.
      if (!connection_.Roundtrip()) return nullptr;
    }
    return nullptr;
  }

  WaylandConnection& connection_;
  wl_surface* surface_;
  std::vector<std::unique_ptr<ShmBuffer>> buffers_;
  int scale_ = 1;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace

std::unique_ptr<Presenter> MakeWaylandPresenter(std::unique_ptr<WaylandConnection>& connection, SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
  // The connection is opened once, with the first Wayland window, and later presenters share it
  // through the caller's pointer.
  if (connection == nullptr) connection = WaylandConnection::Open(info.info.wl.display);
  if (connection == nullptr) return nullptr;
  return std::make_unique<WaylandPresenter>(*connection, info.info.wl.surface);
}

}  // namespace desktop
