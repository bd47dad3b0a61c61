#pragma once
// The stored font of the window's text controls: 宋体 (GBK in the record) at a stored height, a
// negative height being a character height in pixels.
#include <cstdint>
#include <cstring>

#include "desktop/text/font.h"

namespace describe {

inline desktop::LogFont StoredSongFont(std::int32_t height) {
  desktop::LogFont lf;
  lf.height = height;
  lf.weight = 400;
  lf.char_set = 134;  // the GB2312 character set
  lf.out_precision = 3;
  lf.clip_precision = 2;
  lf.quality = 1;
  lf.pitch_and_family = 2;
  std::memcpy(lf.face_name, "\xCB\xCE\xCC\xE5", 5);  // 宋体 and its zero byte
  return lf;
}

}  // namespace describe
