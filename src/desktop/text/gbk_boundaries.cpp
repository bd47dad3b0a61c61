// Character boundaries in GBK texts. A second byte can look like a lead byte, so a boundary before
// an arbitrary offset is found by walking from the start of the text, with the same rule the
// decoder uses; code that walks a text character by character steps from boundary to boundary
// with GbkCharLengthAt instead, once over the text.
#include "desktop/text/gbk.h"

namespace desktop {

size_t GbkCharLengthAt(std::string_view gbk, size_t pos) {
  const auto b = static_cast<unsigned char>(gbk[pos]);
  if (IsGbkLeadByte(b) && pos + 1 < gbk.size() && IsGbkTrailByte(static_cast<unsigned char>(gbk[pos + 1])))
    return 2;
  return 1;
}

size_t GbkBoundaryBefore(std::string_view gbk, size_t pos) {
  if (pos >= gbk.size()) return gbk.size();
  size_t at = 0;
  while (true) {
    const size_t next = at + GbkCharLengthAt(gbk, at);
    if (next > pos) return at;
    at = next;
  }
}

size_t GbkNextBoundary(std::string_view gbk, size_t pos) {
  if (pos >= gbk.size()) return gbk.size();
  const size_t at = GbkBoundaryBefore(gbk, pos);
  return at + GbkCharLengthAt(gbk, at);
}

size_t GbkPrevBoundary(std::string_view gbk, size_t pos) {
  if (pos == 0) return 0;
  if (pos > gbk.size()) pos = gbk.size();
  return GbkBoundaryBefore(gbk, pos - 1);
}

}  // namespace desktop
