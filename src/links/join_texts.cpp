/*
 * Concatenates texts into one heap block, sized by a first pass over their lengths and filled by a
 * second pass that copies each text in order.
 */
#include "links/join_texts.h"

#include <cstring>

#include "runtime/heap.h"

namespace links {

char* JoinTexts(std::initializer_list<const char*> texts) {
  // For {"ab", null, "c"} the total is 1+2+0+1 = 4 bytes, holding "abc" and the zero byte.
  std::size_t total = 1;  // the terminating zero byte
  for (const char* text : texts) {
    if (text != nullptr) total += std::strlen(text);
  }
  char* joined = static_cast<char*>(runtime::AllocateMemory(total));
  char* at = joined;
  for (const char* text : texts) {
    if (text == nullptr) continue;
    const std::size_t length = std::strlen(text);
    std::memcpy(at, text, length);
    at += length;
  }
  *at = '\0';
  return joined;
}

}  // namespace links
