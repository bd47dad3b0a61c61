// shopassist-describe: builds the stored window description from the main window's tables and
// the pictures of the assets folder, and writes it as a C++ source that embeds it (and, when
// asked, as the raw bytes).
//
//   shopassist-describe --assets DIR --cpp OUT.cpp [--bin OUT.bin]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "describe/main_window_source.h"
#include "describe/writer.h"
#include "desktop/text/gbk.h"
#include "ui/description/stored_form.h"
#include "ui/description/window_description.h"

namespace {

using ui::description::Bytes;

// Binary mode keeps the bytes untranslated. A file that can't be opened throws, and main reports
// the error and returns 1.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The content goes to "path.tmp" first and is then renamed over path, so path is replaced only
// after the whole content was written. The inner block closes the stream before the rename.
void WriteFileAtomically(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Checked after the write, so a failed open and a failed write both end here.
    if (!out) throw std::runtime_error("cannot write " + temporary);
  }
  // std::filesystem::rename replaces an existing file on Windows too, where std::rename refuses.
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) throw std::runtime_error("cannot write " + path);
}

// Each byte becomes " 0x" plus two lowercase hex digits and a comma, with 20 bytes per line and
// each line starting with three spaces. For example, byte 167 becomes 0xa7: 167 >> 4 = 10 gives
// 'a', and 167 & 15 = 7 gives '7'. The last line ends with a newline even when it is short.
std::string EmbeddingSource(const Bytes& bytes) {
  std::ostringstream out;
  out << "// Made by shopassist-describe from tools/describe/main_window_source.cpp and assets/.\n"
         "#include \"ui/description/built_in_description.h\"\n\n"
         "namespace ui::description {\n\n"
         "alignas(4) extern const std::uint8_t kBuiltInDescription[] = {\n";
  static const char kHex[] = "0123456789abcdef";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 20 == 0) out << "   ";
    out << " 0x" << kHex[bytes[i] >> 4] << kHex[bytes[i] & 15] << ',';
    if (i % 20 == 19 || i + 1 == bytes.size()) out << '\n';
  }
  out << "};\n"
         "extern const std::size_t kBuiltInDescriptionSize = sizeof kBuiltInDescription;\n\n"
         "}  // namespace ui::description\n";
  return out.str();
}

}  // namespace

// Options are read in pairs. Unknown names are skipped along with their value, and a final
// argument without a value is ignored. --assets is required, plus at least one of --cpp and --bin,
// or the program exits with 2.
int main(int argc, char** argv) {
  std::string assets, cpp_path, bin_path;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--assets") assets = argv[i + 1];
    else if (option == "--cpp") cpp_path = argv[i + 1];
    else if (option == "--bin") bin_path = argv[i + 1];
  }
  if (assets.empty() || (cpp_path.empty() && bin_path.empty())) {
    std::fprintf(stderr, "usage: shopassist-describe --assets DIR --cpp OUT.cpp [--bin OUT.bin]\n");
    return 2;
  }

  try {
    // Every text must have an exact GBK form. Any text without one throws, and the program exits
    // with 1 before writing anything.
    auto text = [](std::string_view utf8) {
      auto gbk = desktop::Utf8ToGbkExact(utf8);
      if (!gbk) throw std::runtime_error("text has no GBK form: " + std::string(utf8));
      return *gbk;
    };
    // Pictures are read relative to the assets folder while the tables are built, so a missing
    // file also stops the build.
    auto asset = [&assets](std::string_view file) { return ReadFile(assets + "/" + std::string(file)); };
    const Bytes bytes = ui::description::WriteDescription({ui::description::MainWindowSource(text, asset)});

    // What the program will load must load.
    auto check = ui::description::ReadWindowDescription(bytes, ui::description::kMainWindowIdentity);
    if (check.error != ui::description::DescriptionError::kNone) {
      throw std::runtime_error("the description built does not read back");
    }

    // The .cpp file is written before the .bin file. If the second write fails, the first file has
    // already been replaced.
    if (!cpp_path.empty()) WriteFileAtomically(cpp_path, EmbeddingSource(bytes));
    if (!bin_path.empty()) WriteFileAtomically(bin_path, std::string(bytes.begin(), bytes.end()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shopassist-describe: %s\n", e.what());
    return 1;
  }
  return 0;
}
