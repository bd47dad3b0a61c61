/*
 * Each test built on this fixture sends platform calls to its own operations_ object and collects
 * hand-overs in one process-wide list. SetUp empties that list before the observer is set, so a
 * test sees only its own hand-overs. TearDown detaches both hooks, so no later test reaches a
 * destroyed object.
 */
#pragma once
// Installs scripted platform operations for the length of a test and records what the hand-over
// observer saw.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/hand_over_observer.h"
#include "platform/platform_operations.h"
#include "platform/scripted_platform_operations.h"

namespace test_support {

// A function-local static, so that RecordHandOver, a plain function pointer with no captured
// state, can still reach the list.
inline std::vector<std::pair<platform::HandOver, std::string>>& ObservedHandOvers() {
  static std::vector<std::pair<platform::HandOver, std::string>> seen;
  return seen;
}

inline void RecordHandOver(platform::HandOver what, const std::string& text) {
  ObservedHandOvers().emplace_back(what, text);
}

class ScriptedOperationsTest : public testing::Test {
 protected:
  using CallKind = platform::ScriptedPlatformOperations::CallKind;

  void SetUp() override {
    platform::SetPlatformOperations(&operations_);
    ObservedHandOvers().clear();
    platform::SetHandOverObserver(RecordHandOver);
  }
  void TearDown() override {
    platform::SetHandOverObserver(nullptr);
    platform::SetPlatformOperations(nullptr);
  }

  platform::ScriptedPlatformOperations operations_;
};

}  // namespace test_support
