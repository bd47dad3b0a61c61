#pragma once
// The built-in description with one record changed, for the paths the built-in one never takes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/description/description.h"

namespace mainwindow_test {

// The kind data of the record named `name_utf8` ("" for the window record) starting with another
// version.
std::vector<std::uint8_t> WithVersion(const std::string& name_utf8, std::uint32_t version);

// The check box or radio button named `name_utf8` with another caption (UTF-8).
std::vector<std::uint8_t> WithChoiceCaption(const std::string& name_utf8, const std::string& caption_utf8);

// The record named `name_utf8` ("" for the window record) with its common part changed.
std::vector<std::uint8_t> WithCommonPart(const std::string& name_utf8,
                                         const std::function<void(ui::description::CommonPart&)>& change);

// The control named `name_utf8` holding another picture file.
std::vector<std::uint8_t> WithPicture(const std::string& name_utf8, const std::vector<std::uint8_t>& picture);

// The tab control's data with another current page.
std::vector<std::uint8_t> WithCurrentPage(std::uint32_t page);

}  // namespace mainwindow_test
