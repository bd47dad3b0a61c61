#include "ui/accessible_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/loaded_windows.h"
#include "ui/main_window.h"
#include "ui/tab_control.h"

namespace ui {
namespace {

// 搜索 淘宝 京东 新蛋 卓越 当当
#define SEARCH "\xcb\xd1\xcb\xf7"
#define TAOBAO "\xcc\xd4\xb1\xa6"
#define JINGDONG "\xbe\xa9\xb6\xab"
#define XINDAN "\xd0\xc2\xb5\xb0"
#define ZHUOYUE "\xd7\xbf\xd4\xbd"
#define DANGDANG "\xb5\xb1\xb5\xb1"
// 关键字, 网
#define KEYWORD "\xb9\xd8\xbc\xfc\xd7\xd6"
#define NET "\xcd\xf8"

// The magnifier buttons by what they do, the promotion buttons and picture boxes by the shop
// their picture shows, the keyword boxes by their page's shops.
constexpr std::array<std::pair<std::uint32_t, std::string_view>, 14> kNames{{
    {0x1601004C, SEARCH},                        // 按钮2, magnifier, page 1
    {0x160100A9, SEARCH},                        // 按钮3, magnifier, page 2
    {0x160100B6, SEARCH},                        // 按钮4, magnifier, page 3
    {0x16010047, TAOBAO},                        // 按钮1
    {0x160100B7, JINGDONG},                      // 按钮5
    {0x160100BC, XINDAN},                        // 按钮6
    {0x160100C3, ZHUOYUE},                       // 按钮7
    {0x160100D3, DANGDANG},                      // 按钮8
    {0x16010005, TAOBAO NET},                    // 图片框1
    {0x1601000E, JINGDONG " " XINDAN},           // 图片框3
    {0x160100A6, ZHUOYUE " " DANGDANG},          // 图片框2
    {0x16010041, TAOBAO SEARCH KEYWORD},         // 编辑框1
    {0x160100A8, JINGDONG XINDAN SEARCH KEYWORD},  // 编辑框2
    {0x160100B5, ZHUOYUE DANGDANG SEARCH KEYWORD}, // 编辑框3
}};

#undef SEARCH
#undef TAOBAO
#undef JINGDONG
#undef XINDAN
#undef ZHUOYUE
#undef DANGDANG
#undef KEYWORD
#undef NET

const Control* ControlOf(const desktop::Window* window, MainWindow** owner) {
  const desktop::Window* top = const_cast<desktop::Window*>(window)->TopLevel();
  auto* main = dynamic_cast<MainWindow*>(const_cast<desktop::Window*>(top));
  if (main == nullptr || FindLoadedWindow(main->Identity()) != main) return nullptr;
  *owner = main;
  return main->FindControlByWindow(window);
}

void SelectPageAsPressed(desktop::Window* tab_control, int page) {
  if (auto* tab = dynamic_cast<TabControlWindow*>(tab_control)) tab->SelectPage(page);
}

// As a press and release of the left button in the middle of it.
void PressInTheMiddle(desktop::Window* window) {
  desktop::MouseEvent e;
  const desktop::Rect r = window->ClientRect();
  e.pos = {r.Width() / 2, r.Height() / 2};
  window->OnMouseDown(e);
  window->OnMouseUp(e);
}

void DescribePages(const TabControlWindow& tab, MainWindow& owner, const Control& control,
                   desktop::AccessibleDescription& out) {
  const auto& pages = tab.Data().page_list.pages;
  out.pages.resize(pages.size());
  for (std::size_t p = 0; p < pages.size(); ++p) out.pages[p].name_gbk = pages[p].hint;
  std::size_t page = 0;
  for (std::uint32_t child : control.record->common.children) {
    if (child == 0) {
      ++page;
      continue;
    }
    const Control* c = owner.FindControl(child);
    if (page < out.pages.size() && c != nullptr && c->window != nullptr) out.pages[page].windows.push_back(c->window);
  }
  // Reading order: by rows from the top, each row from the left; the child list keeps them in
  // the stored order, which reads backwards.
  for (auto& p : out.pages) {
    std::stable_sort(p.windows.begin(), p.windows.end(), [](const desktop::Window* a, const desktop::Window* b) {
      const desktop::Rect ra = a->WindowRect();
      const desktop::Rect rb = b->WindowRect();
      return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
  }
  out.current_page = tab.CurrentPage();
  out.select_page = SelectPageAsPressed;
}

}  // namespace

std::string_view AccessibleNameOf(std::uint32_t record_identity) {
  for (const auto& [identity, name] : kNames)
    if (identity == record_identity) return name;
  return {};
}

void DescribeForAccessibility(const desktop::Window* window, desktop::AccessibleDescription& out) {
  MainWindow* owner = nullptr;
  const Control* control = ControlOf(window, &owner);
  if (control == nullptr) return;
  out.name_gbk = std::string(AccessibleNameOf(control->Identity()));
  const std::string& cls = window->Class().name;
  if (cls == "ShopAssistLabel") {
    out.role = desktop::AccessibleRole::kLabel;
  } else if (cls == "ShopAssistHyperLinker") {
    out.role = desktop::AccessibleRole::kLink;
    out.actions = {desktop::AccessibleAction::kJump};
    out.jump = PressInTheMiddle;
  } else if (cls == "ShopAssistPicBox") {
    out.role = desktop::AccessibleRole::kImage;
  } else if (const auto* tab = dynamic_cast<const TabControlWindow*>(window)) {
    out.role = desktop::AccessibleRole::kPageTabList;
    DescribePages(*tab, *owner, *control, out);
  }
}

}  // namespace ui
