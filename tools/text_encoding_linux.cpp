/*
 * Converts between UTF-8 and GBK with iconv. Converter owns one descriptor for one direction,
 * closes it on destruction, and pushes input through a fixed buffer. The strict direction gives up
 * at the first failure, while the lenient one replaces the bad byte and resumes.
 */
#include "text_encoding.h"

#include <iconv.h>

#include <cerrno>

namespace tools {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // iconv_open signals failure with (iconv_t)-1, so the destructor closes only a descriptor that
  // really opened.
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as it can; returns false at the first byte it cannot convert, leaving `in`
  // pointing there.
  bool Convert(std::string_view& in, std::string& out) {
    char buffer[256];
    while (!in.empty()) {
      char* src = const_cast<char*>(in.data());
      size_t src_left = in.size();
      char* dst = buffer;
      size_t dst_left = sizeof buffer;
      size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      in.remove_prefix(in.size() - src_left);
      // E2BIG only means the 256-byte buffer filled up; its bytes are already appended, so the
      // loop goes on. Any other error stops with `in` at the failing byte.
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::optional<std::string> Utf8ToGbkStrict(std::string_view utf8) {
  Converter converter("GBK", "UTF-8");
  std::string out;
  if (!converter.Ok() || !converter.Convert(utf8, out)) return std::nullopt;
  return out;
}

std::string GbkToUtf8Lenient(std::string_view gbk) {
  Converter converter("UTF-8", "GBK");
  std::string out;
  // Without a descriptor the bytes come back unchanged.
  if (!converter.Ok()) return std::string(gbk);
  // Each failure adds one U+FFFD and skips exactly one byte before conversion resumes, so "A", one
  // bad byte, "B" gives "A", U+FFFD, "B".
  while (!converter.Convert(gbk, out)) {
    out += "\xEF\xBF\xBD";
    gbk.remove_prefix(1);
  }
  return out;
}

}  // namespace tools
