/*
 * Holds one finder function; until one is set, or after null is set, every lookup answers null.
 */
#include "platform/loaded_window.h"

namespace platform {

namespace {
LoadedWindowFinder finder = nullptr;
}  // namespace

void SetLoadedWindowFinder(LoadedWindowFinder f) { finder = f; }

LoadedWindow* FindLoadedWindow(std::uint32_t identity) { return finder != nullptr ? finder(identity) : nullptr; }

}  // namespace platform
