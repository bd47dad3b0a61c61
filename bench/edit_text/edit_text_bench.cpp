// Long texts in an edit control, as the keyword boxes are: a 32 KB paste into an empty box, a
// 512 KB paste into one (cut to the box's limit of 32766 bytes), a box created with a 32 KB text (a stored content loaded), and a keystroke (a character typed
// and taken back) in the middle of a full box; each with the box painted. Every step costs time
// in proportion to the text, so each is printed as a multiple of the reference measured in the
// same run: copying the same 32 KB of text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "desktop/backends/headless/headless_backend.h"
#include "desktop/controls/edit_control.h"
#include "desktop/text/gbk.h"
#include "desktop/window/window.h"
#include "desktop/window/window_system.h"
#include "times_against_reference.h"

namespace {

using namespace desktop;

constexpr size_t kTextBytes = 32 * 1024;

// Chinese and Latin words with spaces, as keywords are, cut to whole characters below `bytes`
// of GBK.
std::string LongUtf8Text(size_t gbk_bytes) {
  const std::string word = "手机壳 mp3 播放器 ";  // 18 bytes of GBK
  std::string utf8;
  for (size_t gbk = 0; gbk + 18 <= gbk_bytes; gbk += 18) utf8 += word;
  return utf8;
}

class Host : public Window {
  void OnPaint(Canvas& canvas, const Region&) override { canvas.FillRect(ClientRect(), syscolor::kButtonFace); }
};

struct Desk {
  HeadlessBackend* backend = nullptr;
  Window* host = nullptr;
  std::string utf8 = LongUtf8Text(kTextBytes);
  std::string gbk = Utf8ToGbk(utf8);

  Desk() {
    WindowSystem::Get().Reset();
    backend = &InstallHeadlessBackend({1024, 768});
    host = Window::CreateAs(std::make_unique<Host>(), nullptr, Rect::FromSize(100, 100, 400, 100),
                            WS_POPUP | WS_VISIBLE, 0, "", 0);
  }

  // A one-line box with a border, as the keyword boxes are, the typing limit left at its largest.
  EditControl* MakeBox(std::string text) const {
    return Window::CreateAs(std::make_unique<EditControl>(), host, Rect::FromSize(10, 10, 300, 22),
                            WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, std::move(text), 100);
  }
};

Desk& TheDesk() {
  static Desk desk;
  return desk;
}

void BM_CopyText(benchmark::State& state) {
  const Desk& d = TheDesk();
  for (auto _ : state) {
    std::string copy = d.gbk;
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyText);

void BM_PasteIntoEmptyBox(benchmark::State& state) {
  Desk& d = TheDesk();
  EditControl* box = d.MakeBox("");
  box->SetFocus();
  d.backend->SetClipboardText(d.utf8);
  for (auto _ : state) {
    box->SetText("");
    box->Paste();
    WindowSystem::Get().UpdateAll();
  }
  if (box->Text().size() != d.gbk.size()) state.SkipWithError("the paste did not take the whole text");
  box->Destroy();
}
BENCHMARK(BM_PasteIntoEmptyBox);

// Sixteen times what the box can take: the rest is cut off before any work on it.
void BM_PasteHalfAMegabyte(benchmark::State& state) {
  Desk& d = TheDesk();
  EditControl* box = d.MakeBox("");
  box->SetFocus();
  std::string clipboard;
  for (int i = 0; i < 16; ++i) clipboard += d.utf8;
  d.backend->SetClipboardText(clipboard);
  for (auto _ : state) {
    box->SetText("");
    box->Paste();
    WindowSystem::Get().UpdateAll();
  }
  if (box->Text().size() < d.gbk.size()) state.SkipWithError("the paste did not fill the box");
  box->Destroy();
}
BENCHMARK(BM_PasteHalfAMegabyte);

void BM_LoadStoredContent(benchmark::State& state) {
  Desk& d = TheDesk();
  for (auto _ : state) {
    EditControl* box = d.MakeBox(d.gbk);
    WindowSystem::Get().UpdateAll();
    box->Destroy();
  }
}
BENCHMARK(BM_LoadStoredContent);

void BM_KeystrokeInFullBox(benchmark::State& state) {
  Desk& d = TheDesk();
  EditControl* box = d.MakeBox(d.gbk);
  box->SetFocus();
  box->SendMessage(EM_SETSEL, d.gbk.size() / 2, static_cast<std::intptr_t>(d.gbk.size() / 2));
  for (auto _ : state) {
    d.backend->TypeText("字");
    d.backend->PressKey(VK_BACK);
    WindowSystem::Get().PumpPending();
    WindowSystem::Get().UpdateAll();
  }
  if (box->Text() != d.gbk) state.SkipWithError("the keystrokes did not leave the text as it was");
  box->Destroy();
}
BENCHMARK(BM_KeystrokeInFullBox);

}  // namespace

int main(int argc, char** argv) {
  const bench::CpuTimes times = bench::RunBenchmarks(argc, argv);
  bench::PrintAgainstReference(times, "BM_CopyText",
                               "copying the " + std::to_string(TheDesk().gbk.size()) + " bytes of text", "copy");
  return 0;
}
