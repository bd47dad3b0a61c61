#pragma once
// The CLIPBOARD and PRIMARY selections while the program owns them, on the X connection of its
// windows. SDL 2.26 offers its text only as UTF8_STRING, TEXT and text/plain, and never as the
// Latin-1 STRING that older programs ask for; so the program owns both selections with a
// window of its own and answers the requests itself: TARGETS, UTF8_STRING, TEXT (as
// UTF8_STRING), text/plain;charset=utf-8, and STRING when the text is all Latin-1 (refused
// otherwise, as ICCCM asks of an owner that cannot convert).
#include <array>
#include <optional>
#include <string>

struct SDL_SysWMmsg;

namespace desktop {

enum class Selection { Clipboard = 0, Primary = 1 };

class X11Selections {
 public:
  explicit X11Selections(void* display);
  ~X11Selections();
  X11Selections(const X11Selections&) = delete;
  X11Selections& operator=(const X11Selections&) = delete;

  // Takes the selection with this text (UTF-8); false when the X server did not hand it over.
  bool Own(Selection selection, const std::string& utf8);
  // The text while the program still owns the selection: asking the X server for it would wait
  // on ourselves.
  std::optional<std::string> OwnText(Selection selection) const;
  // A window-system event of SDL's: answers a request for our selections, notes a loss.
  void Handle(const SDL_SysWMmsg* message);

 private:
  void* display_;
  unsigned long window_ = 0;
  std::array<std::optional<std::string>, 2> text_;
};

// The text as Latin-1, the encoding of the STRING target; none when a character lies beyond it.
std::optional<std::string> Utf8ToLatin1(const std::string& utf8);

}  // namespace desktop
