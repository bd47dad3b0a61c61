/*
 * Runs WindowsPlatformOperations against the real system instead of a fixture. Class-default reads
 * create a key of their own under HKEY_CLASSES_ROOT, store a wide default value, and expect it
 * read back through a narrow key name as the GBK form of an expected UTF-8 string.
 * StartCommandLine is checked for its error codes on programs that cannot start and for actually
 * running a command, and ShellOpen for refusing a missing file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "gbk_text.h"
#include "platform/platform_operations_win32.h"

#include <windows.h>

namespace {

using platform::WindowsPlatformOperations;
using test_support::Gbk;

// A class key of the test's own under the classes root.
constexpr wchar_t kWideKey[] = L"shopassist.test.class";
// Narrow twin of kWideKey; both must spell the same key, because Store writes through the wide
// name and QueryClassDefault reads through the narrow one.
constexpr char kKey[] = "shopassist.test.class";

class ClassDefaultTest : public testing::Test {
 protected:
  // Deleting the whole tree removes every subkey a case created, so no value carries over into the
  // next case.
  void TearDown() override { RegDeleteTreeW(HKEY_CLASSES_ROOT, kWideKey); }
  // Creates the path below the test key and sets its unnamed default value; the byte size counts
  // the terminating wide zero, so (size + 1) * sizeof(wchar_t).
  static void Store(const std::wstring& subkey, const std::wstring& value) {
    HKEY key = nullptr;
    const std::wstring path = kWideKey + subkey;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  WindowsPlatformOperations operations_;
};

struct StoredCase {
  const char* name;
  std::wstring stored;
  std::string utf8;  // what is read back, before it is turned into GBK
};

class ClassDefaultReadTest : public ClassDefaultTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(ClassDefaultReadTest, IsReadBackAsGbk) {
  Store(L"\\shell\\open\\command", GetParam().stored);
  std::string value;
  // The key name is passed as narrow text, the value comes back through the out parameter, and the
  // call must report success.
  ASSERT_TRUE(operations_.QueryClassDefault((std::string(kKey) + "\\shell\\open\\command").c_str(), &value));
  EXPECT_EQ(value, Gbk(GetParam().utf8));
}

// The Long case shows QueryClassDefault returns 400 characters whole.
INSTANTIATE_TEST_SUITE_P(
    WindowsPlatform, ClassDefaultReadTest,
    testing::Values(StoredCase{"Latin", L"\"C:\\b\\browser.exe\" \"%1\"", "\"C:\\b\\browser.exe\" \"%1\""},
                    StoredCase{"ChineseFolder", L"\"C:\\\x6D4F\x89C8\x5668\\b.exe\" %1", "\"C:\\浏览器\\b.exe\" %1"},
                    StoredCase{"Empty", L"", ""},
                    // Whole, however long: the 260-byte limit is the caller's.
                    StoredCase{"Long", std::wstring(400, L'x'), std::string(400, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassDefaultTest, AMissingKeyIsNotRead) {
  std::string value = "untouched";
  // A missing key yields false and leaves the out string exactly as it was.
  EXPECT_FALSE(operations_.QueryClassDefault("shopassist.test.class\\no\\such\\key", &value));
  EXPECT_EQ(value, "untouched");
}

// Starting a command line.

struct StartCase {
  const char* name;
  const char* command_line;
  int code;
};

class StartCommandLineTest : public testing::TestWithParam<StartCase> {};

// The expected codes are Win32 error values, which are all below 32 and so count as failures to
// callers.
TEST_P(StartCommandLineTest, AnswersAsWinExecDoes) {
  WindowsPlatformOperations operations;
  EXPECT_EQ(operations.StartCommandLine(GetParam().command_line, platform::kShow), GetParam().code);
}

// win.ini exists but is not a program, which gives ERROR_BAD_FORMAT instead of
// ERROR_FILE_NOT_FOUND.
INSTANTIATE_TEST_SUITE_P(
    WindowsPlatform, StartCommandLineTest,
    testing::Values(StartCase{"NoSuchProgram", "shopassist-no-such-program.exe http://a.b/", ERROR_FILE_NOT_FOUND},
                    StartCase{"NotAProgram", "C:\\windows\\win.ini http://a.b/", ERROR_BAD_FORMAT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsPlatform, AStartedCommandLineRunsWithItsArguments) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring marker = std::wstring(folder) + L"shopassist-started.txt";
  DeleteFileW(marker.c_str());
  // Twice MAX_PATH leaves room for a multibyte form that takes more bytes than the wide path has
  // characters.
  char narrow[MAX_PATH * 2] = {};
  WideCharToMultiByte(936, 0, marker.c_str(), -1, narrow, sizeof narrow, nullptr, nullptr);
  WindowsPlatformOperations operations;
  // Above 32 means the program was started; the redirect target is quoted in case the temporary
  // folder path contains spaces.
  ASSERT_GT(operations.StartCommandLine((std::string("cmd.exe /c echo started> \"") + narrow + "\"").c_str(),
                                        platform::kShow),
            32);
  // The program runs on its own; its file appears within a bounded wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Polls every 20 milliseconds and gives up at the deadline, so a command that never runs fails
  // the check below instead of hanging.
  while (GetFileAttributesW(marker.c_str()) == INVALID_FILE_ATTRIBUTES && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_NE(GetFileAttributesW(marker.c_str()), INVALID_FILE_ATTRIBUTES);
  DeleteFileW(marker.c_str());
}

TEST(WindowsPlatform, ShellOpenOfAMissingFileIsRefused) {
  WindowsPlatformOperations operations;
  // A result of 32 or less is a refusal, the same boundary the link tests use.
  EXPECT_LE(operations.ShellOpen(nullptr, "open", "C:\\shopassist-no-such-folder\\page.htm", platform::kShowNormal), 32);
}

}  // namespace
