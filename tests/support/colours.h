/*
 * Named ColorRef constants built with desktop::Rgb from red, green and blue components, so that
 * tests paint with and compare against identical values.
 */
#pragma once
// The classic colours the tests paint with and look for.
#include "desktop/color.h"

namespace test_support {

inline constexpr desktop::ColorRef kWhite = desktop::Rgb(255, 255, 255);
inline constexpr desktop::ColorRef kBlack = desktop::Rgb(0, 0, 0);
inline constexpr desktop::ColorRef kRed = desktop::Rgb(255, 0, 0);
inline constexpr desktop::ColorRef kGreen = desktop::Rgb(0, 255, 0);
inline constexpr desktop::ColorRef kBlue = desktop::Rgb(0, 0, 255);
inline constexpr desktop::ColorRef kYellow = desktop::Rgb(255, 255, 0);
inline constexpr desktop::ColorRef kCyan = desktop::Rgb(0, 255, 255);
// Half-intensity red, kept distinct from kRed so a test can tell the two apart.
inline constexpr desktop::ColorRef kDarkRed = desktop::Rgb(128, 0, 0);
inline constexpr desktop::ColorRef kNavy = desktop::Rgb(10, 36, 106);

}  // namespace test_support
