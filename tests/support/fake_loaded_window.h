/*
 * A scripted platform::LoadedWindow for tests, together with a guard that makes loaded windows
 * findable through the platform finder. FakeLoadedWindow keeps its controls, scripted own
 * properties and fixed common properties in maps keyed by control and property number. The Set
 * methods fill these maps and add the control when it is missing. The two Read overrides answer
 * from the maps and append every request to a log that tests read back through reads().
 * ScopedLoadedWindow pushes its window onto a shared static list and removes it on destruction, so
 * guards can nest.
 */
#pragma once
// A loaded window for tests: its controls answer from scripted values, successive reads taking
// the next value (the last one repeats), and every read is logged.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/loaded_window.h"

namespace test_support {

// These are own numbers as given to SetOwn; ReadOwnProperty logs them shifted by 8.
inline constexpr int kOwnText = 0;      // edit box text
inline constexpr int kOwnChecked = 10;  // check box / radio button checked state

class FakeLoadedWindow : public platform::LoadedWindow {
 public:
  struct Read {
    std::uint32_t control;
    // For own reads this is own_number + 8; for example, kOwnChecked is logged as 18.
    int property;  // the full property number
    // Always 0 for common reads.
    int index;
    bool operator==(const Read&) const = default;
  };

  explicit FakeLoadedWindow(std::uint32_t identity) : identity_(identity) {}

  // With window_exists false, HasControl answers true but ControlWindowExists answers false. A
  // repeated call overwrites the flag.
  void AddControl(std::uint32_t control, bool window_exists = true) {
    controls_[control] = window_exists;
  }
  void SetOwn(std::uint32_t control, int own_number, std::vector<platform::RawProperty> successive) {
    AddControlIfMissing(control);
    // Replacing a script also restarts it from its first value.
    own_[{control, own_number}] = Script{std::move(successive), 0};
  }
  void SetChecked(std::uint32_t control, std::vector<int> successive) {
    std::vector<platform::RawProperty> values;
    for (int value : successive) values.push_back({platform::PropertyType::kBoolean, value, {}});
    SetOwn(control, kOwnChecked, std::move(values));
  }
  void SetText(std::uint32_t control, std::vector<std::string> successive) {
    std::vector<platform::RawProperty> values;
    for (std::string& text : successive) values.push_back({platform::PropertyType::kText, 0, std::move(text)});
    SetOwn(control, kOwnText, std::move(values));
  }
  // Common values have no script, so every read returns the same value.
  void SetCommon(std::uint32_t control, int number, platform::RawProperty value) {
    AddControlIfMissing(control);
    common_[{control, number}] = std::move(value);
  }

  const std::vector<Read>& reads() const { return reads_; }

  std::uint32_t Identity() const override { return identity_; }
  bool HasControl(std::uint32_t control) const override { return controls_.count(control) != 0; }
  bool ControlWindowExists(std::uint32_t control) const override {
    const auto found = controls_.find(control);
    return found != controls_.end() && found->second;
  }
  bool ReadCommonProperty(std::uint32_t control, int number, platform::RawProperty* value) override {
    // The read is logged before the lookup, so failed reads appear in reads() too.
    reads_.push_back({control, number, 0});
    const auto found = common_.find({control, number});
    if (found == common_.end()) return false;
    *value = found->second;
    return true;
  }
  bool ReadOwnProperty(std::uint32_t control, int own_number, int index, platform::RawProperty* value) override {
    reads_.push_back({control, own_number + 8, index});
    const auto found = own_.find({control, own_number});
    // An empty script fails the same way as an unset property.
    if (found == own_.end() || found->second.values.empty()) return false;
    Script& script = found->second;
    *value = script.values[std::min(script.next, script.values.size() - 1)];
    ++script.next;
    return true;
  }

 private:
  struct Script {
    std::vector<platform::RawProperty> values;
    std::size_t next = 0;
  };
  void AddControlIfMissing(std::uint32_t control) {
    // An existing control keeps its window_exists flag instead of being reset to true.
    if (!HasControl(control)) AddControl(control);
  }

  std::uint32_t identity_;
  std::map<std::uint32_t, bool> controls_;
  std::map<std::pair<std::uint32_t, int>, Script> own_;
  std::map<std::pair<std::uint32_t, int>, platform::RawProperty> common_;
  std::vector<Read> reads_;
};

// Makes the window findable by ReadControlProperty for the lifetime of the guard, as the window
// toolkit's registry does: the latest window of an identity answers for it.
class ScopedLoadedWindow {
 public:
  explicit ScopedLoadedWindow(platform::LoadedWindow* window) : window_(window) {
    // The newest guard's window sits last in the list, and Find searches from the back, so the
    // latest window of an identity answers.
    Loaded().push_back(window_);
    platform::SetLoadedWindowFinder(Find);
  }
  ~ScopedLoadedWindow() {
    std::erase(Loaded(), window_);
    // The finder is removed only when no guard's window remains.
    if (Loaded().empty()) platform::SetLoadedWindowFinder(nullptr);
  }
  ScopedLoadedWindow(const ScopedLoadedWindow&) = delete;
  ScopedLoadedWindow& operator=(const ScopedLoadedWindow&) = delete;

 private:
  static std::vector<platform::LoadedWindow*>& Loaded() {
    // A function-local static, shared by every guard.
    static std::vector<platform::LoadedWindow*> loaded;
    return loaded;
  }
  static platform::LoadedWindow* Find(std::uint32_t identity) {
    for (auto it = Loaded().rbegin(); it != Loaded().rend(); ++it) {
      if ((*it)->Identity() == identity) return *it;
    }
    return nullptr;
  }
  platform::LoadedWindow* window_;
};

}  // namespace test_support
