// What a started program gets from us, whatever state this process is in: a session of its own,
// /dev/null as its standard streams and no other descriptor of ours, and an exit status that is
// read right even when SIGCHLD was left ignored by whoever started us.
#include "desktop/shell/child_processes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "child_watch.h"
#include "platform/linux_platform_operations.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::ChildProcesses;
using test_support::Eventually;
using test_support::ProcessState;

constexpr std::chrono::milliseconds kPatientWait{10000};

// The descriptors of a process: number -> what it points to.
std::map<int, std::string> OpenDescriptors(pid_t pid) {
  std::map<int, std::string> descriptors;
  const fs::path folder = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    descriptors[std::stoi(entry.path().filename().string())] = fs::read_symlink(entry.path(), error).string();
  }
  return descriptors;
}

// Takes descriptor `fd` away for a while and puts it back as it was.
class SavedDescriptor {
 public:
  explicit SavedDescriptor(int fd) : fd_(fd), copy_(fcntl(fd, F_DUPFD_CLOEXEC, 100)) {}
  ~SavedDescriptor() { Restore(); }
  SavedDescriptor(const SavedDescriptor&) = delete;
  SavedDescriptor& operator=(const SavedDescriptor&) = delete;
  void Restore() {
    if (copy_ < 0) return;
    dup2(copy_, fd_);
    close(copy_);
    copy_ = -1;
  }

 private:
  int fd_;
  int copy_;
};

class ChildProcessesTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_.path() / "bin");
    environment_.Set("PATH", (folder_.path() / "bin").string());
    sigaction(SIGCHLD, nullptr, &saved_sigchld_);
  }
  void TearDown() override {
    sigaction(SIGCHLD, &saved_sigchld_, nullptr);
    for (const ProcessState& child : ChildProcesses()) kill(child.pid, SIGKILL);
    EXPECT_TRUE(test_support::AllChildrenReaped());
  }
  std::string Path(const std::string& name) const { return (folder_.path() / name).string(); }

  test_support::TempFolder folder_;
  test_support::ScopedEnvironment environment_;
  struct sigaction saved_sigchld_ {};
};

// How this process's own descriptors are when it starts a program.
struct OwnDescriptorsCase {
  const char* name;
  // Arranges them; answers the descriptors it opened beyond the standard ones, to be closed.
  std::vector<int> (*arrange)(const std::string& scratch_file);
};

void PrintTo(const OwnDescriptorsCase& c, std::ostream* os) { *os << c.name; }

class StartedProgramTest : public ChildProcessesTest, public testing::WithParamInterface<OwnDescriptorsCase> {};

TEST_P(StartedProgramTest, HasASessionOfItsOwnAndOnlyDevNullAsStandardStreams) {
  fs::create_symlink(fs::canonical("/bin/sleep"), folder_.path() / "bin/sleep");
  platform::LinuxPlatformOperations operations;
  int started = 0;
  {
    SavedDescriptor output(STDOUT_FILENO);
    SavedDescriptor error(STDERR_FILENO);
    const std::vector<int> opened = GetParam().arrange(Path("scratch"));
    started = operations.StartCommandLine("sleep 30", 5);
    for (int fd : opened) close(fd);
    // This process's own output is back before anything is reported.
  }
  ASSERT_GT(started, 32);

  // Found once it sleeps: the dynamic loader has opened and closed the libraries by then.
  pid_t browser = 0;
  ASSERT_TRUE(Eventually([&browser] {
    for (const ProcessState& child : ChildProcesses()) {
      if (child.state == "S") browser = child.pid;
    }
    return browser != 0;
  }));
  ProcessState state;
  ASSERT_TRUE(test_support::ReadProcessState(browser, &state));
  EXPECT_EQ(state.session, browser) << "not in a session of its own";
  EXPECT_EQ(state.process_group, browser);
  EXPECT_NE(state.session, getsid(0));
  const std::map<int, std::string> expected = {{0, "/dev/null"}, {1, "/dev/null"}, {2, "/dev/null"}};
  EXPECT_EQ(OpenDescriptors(browser), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartedProgramTest,
    testing::Values(
        OwnDescriptorsCase{"AsStarted", [](const std::string&) { return std::vector<int>{}; }},
        // As a library may leave one: no close-on-exec.
        OwnDescriptorsCase{"ExtraDescriptorWithoutCloseOnExec",
                           [](const std::string& scratch) {
                             return std::vector<int>{open(scratch.c_str(), O_WRONLY | O_CREAT, 0644)};
                           }},
        // A program started with its output and error closed, whose next opened descriptors (the
        // display connection, say) took their numbers.
        OwnDescriptorsCase{"OutputAndErrorTakenByOtherFiles",
                           [](const std::string& scratch) {
                             close(STDOUT_FILENO);
                             close(STDERR_FILENO);
                             open(scratch.c_str(), O_WRONLY | O_CREAT, 0644);
                             open(scratch.c_str(), O_WRONLY, 0644);
                             return std::vector<int>{};  // put back with the standard ones
                           }}),
    [](const testing::TestParamInfo<OwnDescriptorsCase>& info) { return std::string(info.param.name); });

// The exit status of the opener under the SIGCHLD disposition this process was started with.

struct DispositionCase {
  const char* name;
  bool ignored_at_start;
  bool prepared;  // the start-up set-up ran
  const char* opener;
  bool handed_over;
};

void PrintTo(const DispositionCase& c, std::ostream* os) { *os << c.name; }

class SigchldDispositionTest : public ChildProcessesTest, public testing::WithParamInterface<DispositionCase> {};

TEST_P(SigchldDispositionTest, OpenerOutcomeIsReadRight) {
  const DispositionCase& c = GetParam();
  folder_.Write("bin/xdg-open", std::string("#!/bin/sh\n") + c.opener + "\n", /*executable=*/true);
  if (c.ignored_at_start) signal(SIGCHLD, SIG_IGN);
  if (c.prepared) desktop::PrepareProcessForChildren();
  platform::LinuxPlatformOperations operations(kPatientWait);
  EXPECT_EQ(platform::Succeeded(operations.ShellOpen(nullptr, "open", "http://a.cn/", 1)), c.handed_over);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SigchldDispositionTest,
    testing::Values(DispositionCase{"DefaultSuccess", false, false, "exit 0", true},
                    DispositionCase{"DefaultFailure", false, false, "exit 3", false},
                    // The kernel discards the status: unknown is never taken for success.
                    DispositionCase{"IgnoredFailureNeverCountsAsSuccess", true, false, "exit 3", false},
                    DispositionCase{"IgnoredKilledNeverCountsAsSuccess", true, false, "kill -9 $$", false},
                    DispositionCase{"IgnoredThenPreparedSuccess", true, true, "exit 0", true},
                    DispositionCase{"IgnoredThenPreparedFailure", true, true, "exit 3", false}),
    [](const testing::TestParamInfo<DispositionCase>& info) { return std::string(info.param.name); });

// The start-up set-up and this process's own standard streams.

struct StreamCase {
  const char* name;
  int stream;
  bool closed_at_start;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class StandardStreamTest : public ChildProcessesTest, public testing::WithParamInterface<StreamCase> {};

TEST_P(StandardStreamTest, ClosedOneIsOpenedOnDevNullAndAnOpenOneIsLeftAlone) {
  const StreamCase& c = GetParam();
  std::string now;
  {
    SavedDescriptor saved(c.stream);
    const int scratch = open(Path("scratch").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (c.closed_at_start) {
      close(c.stream);
    } else {
      dup2(scratch, c.stream);
    }
    close(scratch);
    desktop::PrepareProcessForChildren();
    now = OpenDescriptors(getpid())[c.stream];
  }
  EXPECT_EQ(now, c.closed_at_start ? "/dev/null" : Path("scratch"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardStreamTest,
                         testing::Values(StreamCase{"ClosedInput", STDIN_FILENO, true},
                                         StreamCase{"ClosedOutput", STDOUT_FILENO, true},
                                         StreamCase{"ClosedError", STDERR_FILENO, true},
                                         StreamCase{"OpenInput", STDIN_FILENO, false},
                                         StreamCase{"OpenError", STDERR_FILENO, false}),
                         [](const testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

}  // namespace
