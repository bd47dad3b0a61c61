/*
 * Scoped test fixtures. TempFolder creates a uniquely named directory under the system temporary
 * directory when built and removes it with its contents when destroyed. ScopedEnvironment records
 * each variable's value before its first change, and on destruction restores that value or unsets
 * the variable.
 */
#pragma once
// A temporary folder removed with everything in it, and environment variables set for a test and
// put back afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace test_support {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shopassist-XXXXXX").string();
    // mkdtemp fills in the six X's in place, which is why it needs the writable pattern.data().
    // Throwing means a test never holds an unset path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `content` to `relative`, creating folders; executable when asked.
  std::filesystem::path Write(const std::string& relative, const std::string& content, bool executable = false) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream writes in binary, byte for byte, and is flushed and closed at the end
    // of the statement.
    std::ofstream(file, std::ios::binary) << content;
    if (executable) chmod(file.c_str(), 0755);
    return file;
  }

 private:
  std::filesystem::path path_;
};

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  void Set(const std::string& name, const std::string& value) {
    Save(name);
    setenv(name.c_str(), value.c_str(), 1);
  }
  void Unset(const std::string& name) {
    Save(name);
    unsetenv(name.c_str());
  }

 private:
  void Save(const std::string& name) {
    // Only the first change of a name is recorded. For example, if HOME was /a, Set to /b and then
    // to /c, it is restored to /a.
    if (saved_.count(name) != 0) return;
    const char* value = std::getenv(name.c_str());
    // nullopt marks a variable that was absent, and the destructor unsets it.
    saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace test_support
