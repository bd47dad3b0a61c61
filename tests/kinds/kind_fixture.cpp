/*
 * Gives each test a headless desktop with a shown host window, and makes controls from kind data
 * through the kind table. Create turns a KindData into its record type and bytes and hands them to
 * CreateFromBytes, which builds the Record, the ui::Control and the CreateParams that the kind's
 * create function reads. The bytes, records and controls are kept in std::list members, so what
 * one control refers to stays in place while later controls are made. SetUp must run before any
 * Create, because host_ and backend_ come from it; TearDown removes the platform operations and
 * resets the window system and the shell state.
 */
#include "kind_fixture.h"

#include <memory>

#include "describe/writer.h"
#include "runtime/shell_state.h"
#include "platform/platform_operations.h"
#include "runtime/shell_state.h"
#include "ui/description/stored_form.h"

namespace kinds_test {

namespace {

// Paints its whole client area in kHostColour, so a test can tell host pixels that no control
// covers from pixels a control drew.
class Host : public Window {
 public:
  void OnPaint(Canvas& canvas, const Region& update) override {
    (void)update;
    canvas.FillRect(ClientRect(), kHostColour);
  }
};

}  // namespace

void KindTest::SetUp() {
  // Reset first, so that no window left from an earlier test is on the desktop.
  WindowSystem::Get().Reset();
  runtime::ResetShellStateForTesting();
  // No loaded window stands behind these controls: their events must reach no handler.
  runtime::MarkEndBegun();
  // Installed before the host exists; TearDown sets it back to null.
  platform::SetPlatformOperations(&operations_);
  backend_ = &InstallHeadlessBackend({1024, 768});
  host_ = Window::Create(std::make_unique<Host>(), nullptr, Rect::FromSize(100, 100, 700, 500),
                         WS_POPUP | WS_VISIBLE, 0, "", 0);
  ASSERT_NE(host_, nullptr);
  WindowSystem::Get().Activate(host_);
}

void KindTest::TearDown() {
  WindowSystem::Get().Reset();
  platform::SetPlatformOperations(nullptr);
  runtime::ResetShellStateForTesting();
}

Window* KindTest::Create(const ui::description::KindData& data, const Rect& rect, std::uint32_t common_styles) {
  return CreateFromBytes(ui::description::RecordTypeOf(data), ui::description::KindDataBytes(data), rect,
                         common_styles);
}

Window* KindTest::CreateFromBytes(std::uint32_t type, std::vector<std::uint8_t> bytes, const Rect& rect,
                                  std::uint32_t common_styles) {
  const ui::KindOps* kind = ui::FindKind(type);
  // EXPECT and not ASSERT, because this function returns a pointer; an unknown type is recorded as
  // a failure and gives null.
  EXPECT_NE(kind, nullptr) << std::hex << type;
  if (kind == nullptr) return nullptr;
  // emplace_back on a std::list never moves earlier elements, so `kept`, `record` and `control`
  // stay valid after later controls are made; record.kind_data and params.kind_data both refer to
  // `kept`.
  const std::vector<std::uint8_t>& kept = bytes_.emplace_back(std::move(bytes));
  ui::description::Record& record = records_.emplace_back();
  // next_id_ starts at 100 and grows by 10 for each control, so each record gets its own identity
  // and each window its own id.
  record.identity = 0x16010000u + static_cast<std::uint32_t>(next_id_);
  record.common.type = type;
  record.kind_data = kept;
  ui::Control& control = controls_.emplace_back();
  control.window_identity = ui::description::kMainWindowIdentity;
  control.record = &record;
  // Counts from 1: the first control made has rank 1, the second rank 2.
  control.creation_rank = static_cast<int>(controls_.size());
  ui::CreateParams params{.control = &control,
                          .parent = host_,
                          .rect = rect,
                          .common_styles = common_styles,
                          .id = next_id_,
                          .kind_data = kept};
  next_id_ += 10;
  Window* w = kind->create(params);
  // A refused control still leaves its record and control in the lists, with no window set.
  if (w == nullptr) return nullptr;
  EXPECT_FALSE(w->IsVisibleFlag()) << "a control is created hidden";
  control.window = w;
  // Every kind must create its window hidden; the fixture shows it here without activating it, so
  // the host keeps the activation.
  w->ShowWindow(SW_SHOWNA);
  return w;
}

}  // namespace kinds_test
