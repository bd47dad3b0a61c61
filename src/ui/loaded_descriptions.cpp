/*
 * Holds one loaded set of window descriptions in a process-wide slot. Load copies the bytes, reads
 * them and resolves every record's event bindings, and only then replaces the current set, so a
 * failure keeps the previous one. The lookups read the current set and give null when none is
 * loaded.
 */
#include "ui/loaded_descriptions.h"

#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "desktop/data_allocation.h"
#include "ui/description/reader.h"

namespace ui {
namespace {

struct ResolvedBinding {
  std::uint32_t event = 0;
  EventHandler handler = nullptr;
};

// The bytes must outlive the records, whose kind data points into them.
struct Loaded {
  std::vector<std::uint8_t> bytes;
  description::Description description;
  // Keyed by record address; built only after the description is moved into this object, so the
  // keys point at the records that are kept.
  std::map<const description::Record*, std::vector<ResolvedBinding>> bindings;
};

std::unique_ptr<Loaded>& Current() {
  static std::unique_ptr<Loaded> loaded;
  return loaded;
}

}  // namespace

namespace {

bool Load(std::span<const std::uint8_t> bytes, HandlerResolver resolve) {
  auto loaded = std::make_unique<Loaded>();
  // The copy is made inside AllocateData, which is given the byte count.
  desktop::AllocateData(bytes.size(), [&] { loaded->bytes.assign(bytes.begin(), bytes.end()); });
  auto description = description::ReadDescription(loaded->bytes);
  if (!description) return false;
  loaded->description = std::move(*description);
  for (const auto& window : loaded->description.windows) {
    for (const auto& record : window.records) {
      // operator[] makes an entry even for a record with no events.
      std::vector<ResolvedBinding>& resolved = loaded->bindings[&record];
      for (const auto& binding : record.common.events) {
        resolved.push_back({binding.event, resolve(binding.handler)});
      }
    }
  }
  // The previous set is freed here, and every record taken from it stops being valid.
  Current() = std::move(loaded);
  return true;
}

}  // namespace

bool LoadWindowDescriptions(std::span<const std::uint8_t> bytes, HandlerResolver resolve) {
  try {
    return Load(bytes, resolve);
  } catch (const std::bad_alloc&) {
    // The copies sized by the data fail with their byte count before this; whatever else could
    // not be had means no more than that the descriptions could not be read.
  } catch (const std::length_error&) {
  }
  return false;
}

bool WindowDescriptionsLoaded() { return Current() != nullptr; }

const description::WindowEntry* FindWindowDescription(std::uint32_t window_identity) {
  if (!Current()) return nullptr;
  return description::FindWindow(Current()->description, window_identity);
}

EventHandler FindBoundHandler(const description::Record& record, std::uint32_t event_number) {
  if (!Current()) return nullptr;
  auto it = Current()->bindings.find(&record);
  if (it == Current()->bindings.end()) return nullptr;
  // The first binding of the event with a handler wins; bindings stored as none are skipped.
  for (const ResolvedBinding& binding : it->second) {
    if (binding.event == event_number && binding.handler != nullptr) return binding.handler;
  }
  return nullptr;
}

void UnloadWindowDescriptionsForTesting() { Current().reset(); }

}  // namespace ui
