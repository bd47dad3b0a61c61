#pragma once
// What every tab control answers, whoever draws it: its current selection. The platform's
// question for it (TCM_GETCURSEL) is a thin adapter over the typed one; the pages, the headers and
// their look belong to the class that derives from this one.
#include <cstdint>

#include "desktop/window/window.h"

namespace desktop {

class TabControlBase : public Window {
 public:
  // The current page as the platform counts the pages, from 0.
  virtual int CurrentSelection() const = 0;

  std::intptr_t OnMessage(std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam) override;
};

}  // namespace desktop
