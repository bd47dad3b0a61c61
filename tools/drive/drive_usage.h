#pragma once
// The driver's usage text (--help): its options, command words and output forms, written from the
// tables the driver itself runs on.
#include <span>
#include <string>
#include <string_view>

namespace drive {

// A line the driver writes on standard output besides a command's own answer: its form and when.
struct OutputForm {
  std::string_view form;
  std::string_view when;
};
std::span<const OutputForm> OutputForms();

std::string UsageText();

}  // namespace drive
