#pragma once
// Looking at our own child processes: zombies in /proc, and waiting for a file a child writes.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/shell/child_processes.h"

namespace test_support {

// What /proc/PID/stat tells of a process.
struct ProcessState {
  pid_t pid = 0;
  std::string state;  // R, S, Z, ...
  pid_t parent = 0;
  pid_t process_group = 0;
  pid_t session = 0;
};

inline bool ReadProcessState(pid_t pid, ProcessState* process) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream rest(line.substr(close + 2));
  process->pid = pid;
  return static_cast<bool>(rest >> process->state >> process->parent >> process->process_group >> process->session);
}

// Every child process of this process, ended ones included.
inline std::vector<ProcessState> ChildProcesses() {
  std::vector<ProcessState> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    ProcessState process;
    if (ReadProcessState(std::stoi(name), &process) && process.parent == getpid()) children.push_back(process);
  }
  return children;
}

// Children of this process that have ended and were not reaped.
inline int ZombieChildren() {
  int zombies = 0;
  for (const ProcessState& child : ChildProcesses()) {
    if (child.state == "Z") ++zombies;
  }
  return zombies;
}

// Polls until `condition` holds or `limit` has passed; whether it holds.
template <typename Condition>
bool Eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Reaps until no remembered child is left; whether that happened.
inline bool AllChildrenReaped() {
  return Eventually([] {
    desktop::ReapFinishedChildren();
    return desktop::UnreapedChildCount() == 0;
  });
}

// Arguments a stand-in program wrote with printf '%s\0' "$@".
inline std::vector<std::string> ReadZeroSeparated(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> words;
  std::string word;
  while (std::getline(in, word, '\0')) words.push_back(word);
  return words;
}

}  // namespace test_support
