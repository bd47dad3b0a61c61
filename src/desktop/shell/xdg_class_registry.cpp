#include "desktop/shell/xdg_class_registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "desktop/shell/windows_command_line.h"

namespace desktop {
namespace {

constexpr std::string_view kWebPageKey = ".htm";
constexpr std::string_view kOpenCommandSuffix = "\\shell\\open\\command";
constexpr std::string_view kWebPageType = "text/html";
constexpr std::string_view kDefaultsGroup = "Default Applications";
constexpr std::string_view kCacheGroup = "MIME Cache";

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Lower(x) == Lower(y);
         });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
  std::vector<std::string> items;
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    const std::string_view item = Trim(text.substr(0, end));
    if (!item.empty()) items.emplace_back(item);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return items;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string HomeFolder(const char* relative) {
  const std::string home = Environment("HOME");
  return home.empty() ? std::string() : home + relative;
}

// A base folder from `home_variable` (or its default under $HOME), then those of `list_variable`
// (or its default list).
std::vector<std::string> BaseFolders(const char* home_variable, const char* home_default,
                                     const char* list_variable, const char* list_default) {
  std::vector<std::string> folders;
  std::string home = Environment(home_variable);
  if (home.empty() || home.front() != '/') home = HomeFolder(home_default);
  if (!home.empty()) folders.push_back(home);
  std::string list = Environment(list_variable);
  if (list.empty()) list = list_default;
  for (std::string& folder : SplitList(list, ':')) {
    if (folder.front() == '/') folders.push_back(std::move(folder));
  }
  return folders;
}

std::vector<std::string> ConfigFolders() {
  return BaseFolders("XDG_CONFIG_HOME", "/.config", "XDG_CONFIG_DIRS", "/etc/xdg");
}

std::vector<std::string> ApplicationFolders() {
  std::vector<std::string> folders =
      BaseFolders("XDG_DATA_HOME", "/.local/share", "XDG_DATA_DIRS", "/usr/local/share:/usr/share");
  for (std::string& folder : folders) folder += "/applications";
  return folders;
}

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The whole of a record file. Only a regular file up to kMaxRecordFileBytes is read: a FIFO or a
// device put in a record's place (which could block for good or never end) and anything too big
// to be a desktop record count as unreadable. Opened without blocking, so that even opening a
// FIFO with no writer returns at once.
bool ReadRecordFile(const std::string& path, std::string* content) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return false;
  struct stat info;
  if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > kMaxRecordFileBytes) return false;
  // The file may grow while it is read: never read past the limit, whatever it grows to.
  content->resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t filled = 0;
  while (true) {
    if (filled == content->size()) {
      if (filled > kMaxRecordFileBytes) return false;
      content->resize(std::min(2 * filled, kMaxRecordFileBytes + 1));
    }
    const ssize_t got = read(file.get(), content->data() + filled, content->size() - filled);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    filled += static_cast<std::size_t>(got);
  }
  content->resize(filled);
  return true;
}

// The value of `key` in group `group` of a desktop-entry style text, as written.
bool FindKey(std::string_view text, std::string_view group, std::string_view key, std::string* value) {
  bool in_group = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      in_group = line.size() == group.size() + 2 && line.back() == ']' && line.substr(1, group.size()) == group;
      continue;
    }
    if (!in_group) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != key) continue;
    *value = std::string(Trim(line.substr(equals + 1)));
    return true;
  }
  return false;
}

bool ReadKey(const std::string& path, std::string_view group, std::string_view key, std::string* value) {
  std::string content;
  return ReadRecordFile(path, &content) && FindKey(content, group, key, value);
}

// A file that may name the default handler, and the group that holds the association.
struct AssociationFile {
  std::string path;
  std::string_view group;
};

// Where the default handler is looked for, from most to least important, as `xdg-mime query
// default` looks: the mimeapps.list files of the config folders and then of the applications
// folders, in each folder the desktop-specific ones first (one per desktop named in
// XDG_CURRENT_DESKTOP, lower-cased); then, folder by folder, the older defaults.list and the
// mimeinfo.cache that update-desktop-database writes (with the menu prefix first when one is set).
std::vector<AssociationFile> AssociationFiles() {
  std::vector<std::string> desktops;
  for (std::string& desktop : SplitList(Environment("XDG_CURRENT_DESKTOP"), ':')) {
    std::transform(desktop.begin(), desktop.end(), desktop.begin(), Lower);
    desktops.push_back(std::move(desktop) + "-");
  }
  desktops.emplace_back();
  std::vector<std::string> folders = ConfigFolders();
  const std::vector<std::string> applications = ApplicationFolders();
  folders.insert(folders.end(), applications.begin(), applications.end());

  std::vector<AssociationFile> files;
  for (const std::string& folder : folders) {
    for (const std::string& desktop : desktops) {
      files.push_back({folder + "/" + desktop + "mimeapps.list", kDefaultsGroup});
    }
  }
  std::vector<std::string> prefixes;
  if (std::string menu_prefix = Environment("XDG_MENU_PREFIX"); !menu_prefix.empty()) {
    prefixes.push_back(std::move(menu_prefix));
  }
  prefixes.emplace_back();
  for (const std::string& folder : applications) {
    for (const std::string& prefix : prefixes) {
      files.push_back({folder + "/" + prefix + "defaults.list", kDefaultsGroup});
      files.push_back({folder + "/" + prefix + "mimeinfo.cache", kCacheGroup});
    }
  }
  return files;
}

// Desktop-file ids stand for paths below an applications folder with "/" written as "-", so
// "vendor-browser.desktop" may live at vendor/browser.desktop. Tried as the whole id first, then
// with its dashes turned into folder separators from the left, one more each time: one try per
// dash, never every combination of them. A try whose folder part would be empty, "." or ".." is
// not a path below the folder, nor is any later one.
bool FindBelow(const std::string& folder, std::string_view id, std::string* path) {
  std::string candidate = folder + "/" + std::string(id);
  const std::size_t id_start = folder.size() + 1;
  std::size_t component_start = id_start;
  for (std::size_t at = id_start;; ++at) {
    if (IsRegularFile(candidate)) {
      *path = candidate;
      return true;
    }
    at = candidate.find('-', at);
    if (at == std::string::npos) return false;
    const std::string_view component(candidate.data() + component_start, at - component_start);
    if (component.empty() || component == "." || component == "..") return false;
    candidate[at] = '/';
    component_start = at + 1;
  }
}

std::string ResolveGeneralEscapes(std::string_view value) {
  std::string resolved;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      resolved += value[i];
      continue;
    }
    const char next = value[i + 1];
    switch (next) {
      case 's': resolved += ' '; break;
      case 'n': resolved += '\n'; break;
      case 't': resolved += '\t'; break;
      case 'r': resolved += '\r'; break;
      case '\\': resolved += '\\'; break;
      default:  // left for the Exec quoting
        resolved += '\\';
        resolved += next;
        break;
    }
    ++i;
  }
  return resolved;
}

struct ExecArgument {
  std::string text;
  bool quoted = false;
};

// Desktop-entry Exec quoting: words split at blanks, double quotes group, and inside them a
// backslash escapes " ` $ and itself.
std::vector<ExecArgument> SplitExec(std::string_view exec) {
  std::vector<ExecArgument> words;
  ExecArgument word;
  bool in_word = false;
  bool in_quotes = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (in_quotes) {
      if (c == '\\' && i + 1 < exec.size() && std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
        word.text += exec[++i];
      } else if (c == '"') {
        in_quotes = false;
      } else {
        word.text += c;
      }
    } else if (c == ' ' || c == '\t' || c == '\n') {
      if (in_word) words.push_back(std::move(word));
      word = ExecArgument{};
      in_word = false;
    } else if (c == '"') {
      in_quotes = true;
      in_word = true;
      word.quoted = true;
    } else {
      word.text += c;
      in_word = true;
    }
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}

// A literal piece of an argument in Windows quoting. A piece that a quoted placeholder follows
// must not end in a backslash that would escape the placeholder's quote.
std::string QuotePiece(std::string_view piece, bool placeholder_follows) {
  return QuoteWindowsArgument(piece, placeholder_follows && piece.back() == '\\');
}

std::string ConvertArgument(const ExecArgument& argument) {
  static constexpr std::string_view kPlaceholder = "\"%1\"";
  std::string converted;
  std::string piece;
  bool had_field_code = false;
  const std::string& text = argument.text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' || i + 1 == text.size()) {
      piece += text[i];
      continue;
    }
    const char code = text[++i];
    if (code == '%') {
      piece += '%';
    } else if (code == 'u' || code == 'U' || code == 'f' || code == 'F') {
      if (!piece.empty()) converted += QuotePiece(piece, true);
      piece.clear();
      converted += kPlaceholder;
      had_field_code = true;
    } else {
      had_field_code = true;  // other field codes expand to nothing here
    }
  }
  if (!piece.empty()) converted += QuotePiece(piece, false);
  if (converted.empty() && argument.quoted && !had_field_code) converted = "\"\"";
  return converted;
}

}  // namespace

std::string FindDefaultWebPageHandler() {
  for (const AssociationFile& file : AssociationFiles()) {
    std::string handlers;
    if (!ReadKey(file.path, file.group, kWebPageType, &handlers)) continue;
    for (const std::string& id : SplitList(handlers, ';')) {
      std::string path;
      if (FindDesktopEntry(id, &path)) return id;
    }
  }
  return {};
}

bool FindDesktopEntry(std::string_view desktop_id, std::string* path) {
  if (desktop_id.empty() || desktop_id.find('/') != std::string_view::npos) return false;
  for (const std::string& folder : ApplicationFolders()) {
    if (FindBelow(folder, desktop_id, path)) return true;
  }
  return false;
}

bool ReadDesktopEntryExec(const std::string& path, std::string* exec) {
  std::string raw;
  if (!ReadKey(path, "Desktop Entry", "Exec", &raw)) return false;
  *exec = ResolveGeneralEscapes(raw);
  return true;
}

std::string ExecToCommandLine(std::string_view exec) {
  std::string command_line;
  for (const ExecArgument& argument : SplitExec(exec)) {
    const std::string converted = ConvertArgument(argument);
    if (converted.empty()) continue;
    if (!command_line.empty()) command_line += ' ';
    command_line += converted;
  }
  return command_line;
}

bool ReadXdgClassDefault(std::string_view key_path, std::string* value) {
  if (EqualsIgnoringCase(key_path, kWebPageKey)) {
    std::string handler = FindDefaultWebPageHandler();
    if (handler.empty()) return false;
    *value = std::move(handler);
    return true;
  }
  if (key_path.size() > kOpenCommandSuffix.size() &&
      EqualsIgnoringCase(key_path.substr(key_path.size() - kOpenCommandSuffix.size()), kOpenCommandSuffix)) {
    std::string path;
    std::string exec;
    if (!FindDesktopEntry(key_path.substr(0, key_path.size() - kOpenCommandSuffix.size()), &path) ||
        !ReadDesktopEntryExec(path, &exec)) {
      return false;
    }
    *value = ExecToCommandLine(exec);
    return true;
  }
  return false;
}

}  // namespace desktop
