/*
 * Maps a stored border number to window style bits and applies them to a created control, clearing
 * every border bit first so only the new border remains.
 */
#include "ui/border_styles.h"

#include "ui/description/kind_data.h"

namespace ui {

using namespace desktop;
namespace border = description::border;

BorderStyles BorderStylesOf(std::uint32_t border) {
  switch (border) {
    case border::kSunkenEdge: return {0, WS_EX_CLIENTEDGE};
    case border::kRaisedDoubleFrame: return {0, WS_EX_DLGMODALFRAME};
    case border::kThinSunkenEdge: return {0, WS_EX_STATICEDGE};
    // Both extended edges at once: 4 gives WS_EX_DLGMODALFRAME plus WS_EX_CLIENTEDGE and no
    // WS_BORDER.
    case border::kFramed: return {0, WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE};
    case border::kSingleLine: return {WS_BORDER, 0};
    default: return {};
  }
}

void ApplyBorder(Window& window, std::uint32_t border) {
  // All three are cleared even when the new border uses fewer, so changing from 4 to 3 leaves only
  // the static edge.
  constexpr std::uint32_t kBorderExStyles = WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE;
  const BorderStyles b = BorderStylesOf(border);
  window.SetStyle((window.Style() & ~WS_BORDER) | b.style);
  window.SetExStyle((window.ExStyle() & ~kBorderExStyles) | b.ex_style);
  window.FrameChanged();
}

Window* CreateBorderedControl(std::unique_ptr<Window> window, const CreateParams& params, std::string caption,
                              std::uint32_t border) {
  // Created with no border bits and extended style 0; ApplyBorder then sets them on the live
  // window.
  Window* created = Window::Create(std::move(window), params.parent, params.rect,
                                   WS_CHILD | WS_CLIPSIBLINGS | params.common_styles, 0, std::move(caption), params.id);
  if (created == nullptr) return nullptr;
  ApplyBorder(*created, border);
  return created;
}

}  // namespace ui
