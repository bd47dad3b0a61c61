// The GBK module's code page 936 through glibc's iconv. The descriptors stay open for the life of
// the thread: conversions run on every text draw.
#include <iconv.h>

#include <cerrno>

#include "desktop/text/gbk_code_page.h"

namespace desktop::gbk_code_page {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr const char* kCodePage = "CP936";

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // Converts as much as it can; returns the error that stopped it (0 when all input was used).
  int Convert(const char*& in, size_t& in_left, char*& out, size_t& out_left) {
    char* in_ptr = const_cast<char*>(in);
    const size_t r = iconv(cd_, &in_ptr, &in_left, &out, &out_left);
    in = in_ptr;
    return r == static_cast<size_t>(-1) ? errno : 0;
  }
  void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t cd_;
};

struct Converters {
  Iconv to_unicode{"UTF-16LE", kCodePage};
  Iconv from_utf8{kCodePage, "UTF-8"};
};

Converters& ThreadConverters() {
  thread_local Converters converters;
  return converters;
}

}  // namespace

char32_t ToUnicode(const char* bytes, size_t n) {
  Iconv& to_unicode = ThreadConverters().to_unicode;
  if (!to_unicode.ok()) return kReplacement;
  to_unicode.Reset();
  char16_t out[2] = {};
  char* out_ptr = reinterpret_cast<char*>(out);
  size_t out_left = sizeof out;
  const char* in = bytes;
  size_t in_left = n;
  if (to_unicode.Convert(in, in_left, out_ptr, out_left) != 0 || in_left != 0 || out_left != sizeof out - 2)
    return kReplacement;
  return out[0];
}

bool EncodeUtf8(std::string_view utf8, bool stop_at_refusal, std::string& out) {
  out.clear();
  Iconv& cd = ThreadConverters().from_utf8;
  if (!cd.ok()) return false;
  cd.Reset();
  // GBK never takes more bytes than UTF-8 for the same text, and "?" replaces at least one byte.
  out.resize(utf8.size() + 4);
  const char* in = utf8.data();
  size_t in_left = utf8.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  while (in_left > 0) {
    const int err = cd.Convert(in, in_left, out_ptr, out_left);
    if (err == 0) break;
    if (err == E2BIG) {  // not expected; grow and go on
      const size_t used = out.size() - out_left;
      out.resize(out.size() * 2 + 8);
      out_ptr = out.data() + used;
      out_left = out.size() - used;
      continue;
    }
    // EILSEQ (malformed, or no GBK character) or EINVAL (cut short at the end): one "?" for it.
    if (stop_at_refusal) {
      out.clear();
      return false;
    }
    const size_t skip = Utf8CharLength({in, in_left});
    in += skip;
    in_left -= skip;
    if (out_left == 0) {
      const size_t used = out.size();
      out.resize(used * 2 + 8);
      out_ptr = out.data() + used;
      out_left = out.size() - used;
    }
    *out_ptr++ = '?';
    --out_left;
    cd.Reset();
  }
  out.resize(out.size() - out_left);
  return true;
}

}  // namespace desktop::gbk_code_page
