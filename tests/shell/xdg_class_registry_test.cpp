/*
 * Tests the reading of XDG desktop records as if they were Windows class keys. ReadXdgClassDefault
 * answers ".htm" with the desktop id of the default text/html handler. It answers
 * "<id>\shell\open\command" with that entry's Exec line as converted by ExecToCommandLine.
 * FindDefaultWebPageHandler gives the handler id directly. The fixture points HOME and the XDG
 * folder variables into a temporary tree, and each test writes association files and desktop
 * entries there before reading. Reads that a broken file could hang or inflate go through
 * RunBounded, in a child with time and memory limits.
 */
#include "desktop/shell/xdg_class_registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "bounded_run.h"
#include "temp_folder.h"

namespace {

using desktop::ExecToCommandLine;
using desktop::FindDefaultWebPageHandler;
using desktop::ReadXdgClassDefault;
using test_support::RunBounded;

// The XDG folders all point into a temporary tree:
//   config/          XDG_CONFIG_HOME      sysconfig/  XDG_CONFIG_DIRS
//   data/            XDG_DATA_HOME        sysdata/    XDG_DATA_DIRS
class XdgClassRegistryTest : public testing::Test {
 protected:
  // Every variable that decides where records are looked up is redirected, and XDG_CURRENT_DESKTOP
  // is removed, so files on the machine running the tests take no part. Desktop-specific lists
  // come into play only in tests that set the variable again.
  void SetUp() override {
    const std::string root = folder_.path().string();
    environment_.Set("HOME", root + "/home");
    environment_.Set("XDG_CONFIG_HOME", root + "/config");
    environment_.Set("XDG_CONFIG_DIRS", root + "/sysconfig");
    environment_.Set("XDG_DATA_HOME", root + "/data");
    environment_.Set("XDG_DATA_DIRS", root + "/sysdata");
    environment_.Unset("XDG_CURRENT_DESKTOP");
  }

  // Writes a minimal Application entry at its path under <data>/applications. The default data
  // folder is the system one, sysdata, while "data" is the user's.
  void Install(const std::string& relative_to_applications, const std::string& exec,
               const std::string& data = "sysdata") {
    folder_.Write(data + "/applications/" + relative_to_applications,
                  "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec + "\n");
  }
  void Associate(const std::string& file, const std::string& handlers) {
    // The file also names added.desktop under Added Associations and gives a text/plain default. A
    // reader that took the wrong group or key would therefore answer something other than
    // handlers. handlers is written verbatim, semicolons included.
    folder_.Write(file, "[Added Associations]\ntext/html=added.desktop;\n\n[Default Applications]\n"
                        "text/plain=plain.desktop\ntext/html=" + handlers + "\n");
  }
  // A failed read maps to "<fails>" so that tests compare a single string; value is used only when
  // the read succeeds.
  std::string Read(const std::string& key) {
    std::string value;
    return ReadXdgClassDefault(key, &value) ? value : "<fails>";
  }
  // The same where a fault could hang the read or make it grow without end.
  std::string ReadBounded(const std::string& key) {
    // The read runs in a child process. If it does not end within the default ten seconds, dies,
    // or exits non-zero, the answer is "<did not finish>", which no expectation matches.
    return RunBounded([this, key] { return Read(key); }).value_or("<did not finish>");
  }

  test_support::TempFolder folder_;
  test_support::ScopedEnvironment environment_;
};

// The id comes from the Default Applications group, not from added.desktop under Added
// Associations, and the trailing semicolon of the list is dropped.
TEST_F(XdgClassRegistryTest, WebPageClassIsTheDefaultHtmlHandler) {
  Install("web.desktop", "web %u");
  Associate("config/mimeapps.list", "web.desktop;");
  EXPECT_EQ(Read(".htm"), "web.desktop");
  EXPECT_EQ(Read(".HTM"), "web.desktop") << "keys are compared without regard to case";
}

// An installed entry alone is not enough: with no association file, the read fails rather than
// picking whichever browser is installed.
TEST_F(XdgClassRegistryTest, NoAssociationFails) {
  Install("web.desktop", "web %u");
  EXPECT_EQ(Read(".htm"), "<fails>");
}

// Handlers are tried in list order, and one with no desktop entry in any data folder is passed
// over.
TEST_F(XdgClassRegistryTest, HandlerThatIsNotInstalledIsSkipped) {
  Install("second.desktop", "second %u");
  Associate("config/mimeapps.list", "missing.desktop;second.desktop;");
  EXPECT_EQ(Read(".htm"), "second.desktop");
}

// Each step adds a list of higher priority and the answer moves to it: first the system data
// folder, then XDG_CONFIG_DIRS, then XDG_CONFIG_HOME. Because the answer changes between calls,
// the lists must be read anew on every call.
TEST_F(XdgClassRegistryTest, UserConfigurationWinsOverSystemAndDataFolders) {
  for (const char* id : {"user.desktop", "system.desktop", "data.desktop"}) Install(id, "b %u");
  Associate("sysdata/applications/mimeapps.list", "data.desktop");
  EXPECT_EQ(FindDefaultWebPageHandler(), "data.desktop");
  Associate("sysconfig/mimeapps.list", "system.desktop");
  EXPECT_EQ(FindDefaultWebPageHandler(), "system.desktop");
  Associate("config/mimeapps.list", "user.desktop");
  EXPECT_EQ(FindDefaultWebPageHandler(), "user.desktop");
}

// gnome-mimeapps.list counts only once XDG_CURRENT_DESKTOP names GNOME. With "ubuntu:GNOME", the
// GNOME part matches the lower-case file name, and that desktop list then beats the plain
// mimeapps.list in the same folder.
TEST_F(XdgClassRegistryTest, DesktopSpecificListWinsInTheSameFolder) {
  Install("plain.desktop", "b %u");
  Install("gnome.desktop", "g %u");
  Associate("config/mimeapps.list", "plain.desktop");
  Associate("config/gnome-mimeapps.list", "gnome.desktop");
  EXPECT_EQ(FindDefaultWebPageHandler(), "plain.desktop");
  environment_.Set("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
  EXPECT_EQ(FindDefaultWebPageHandler(), "gnome.desktop");
}

// defaults.list in a data folder is still read when no mimeapps.list exists anywhere.
TEST_F(XdgClassRegistryTest, OlderDefaultsListIsReadLast) {
  Install("old.desktop", "old %u");
  folder_.Write("sysdata/applications/defaults.list", "[Default Applications]\ntext/html=old.desktop\n");
  EXPECT_EQ(FindDefaultWebPageHandler(), "old.desktop");
}

// %u becomes a quoted %1. The desktop id is matched as an exact file name, while the words shell,
// open and command are matched without regard to case.
TEST_F(XdgClassRegistryTest, OpenCommandIsTheExecLineWithThePlaceholder) {
  Install("web.desktop", "/usr/bin/web --new-window %u");
  EXPECT_EQ(Read("web.desktop\\shell\\open\\command"), "/usr/bin/web --new-window \"%1\"");
  EXPECT_EQ(Read("WEB.desktop\\Shell\\Open\\Command"), "<fails>") << "desktop ids are file names";
  EXPECT_EQ(Read("web.desktop\\SHELL\\open\\COMMAND"), "/usr/bin/web --new-window \"%1\"");
}

// The entry is installed as vendor/web.desktop in the user data folder, so its id is
// vendor-web.desktop: the subfolder joins the id with a dash.
TEST_F(XdgClassRegistryTest, EntryInAVendorSubfolderIsFoundByItsId) {
  Install("vendor/web.desktop", "vendor-web %u", "data");
  EXPECT_EQ(Read("vendor-web.desktop\\shell\\open\\command"), "vendor-web \"%1\"");
}

// The same id exists in both data folders, and the XDG_DATA_HOME entry is the one read, not the
// XDG_DATA_DIRS one.
TEST_F(XdgClassRegistryTest, UserDataFolderWinsOverSystemDataFolder) {
  Install("web.desktop", "system %u");
  Install("web.desktop", "user %u", "data");
  EXPECT_EQ(Read("web.desktop\\shell\\open\\command"), "user \"%1\"");
}

// Each of these reads fails: an entry without Exec, an Exec found only outside the Desktop Entry
// group, an id with no file, an empty id, the key ".html", a verb other than open, and an id that
// climbs out with "..".
TEST_F(XdgClassRegistryTest, UnknownKeysAndMissingEntriesFail) {
  folder_.Write("sysdata/applications/noexec.desktop", "[Desktop Entry]\nName=x\n");
  folder_.Write("sysdata/applications/othergroup.desktop", "[Desktop Action new]\nExec=x %u\n");
  EXPECT_EQ(Read("noexec.desktop\\shell\\open\\command"), "<fails>");
  EXPECT_EQ(Read("othergroup.desktop\\shell\\open\\command"), "<fails>");
  EXPECT_EQ(Read("absent.desktop\\shell\\open\\command"), "<fails>");
  EXPECT_EQ(Read("\\shell\\open\\command"), "<fails>");
  EXPECT_EQ(Read(".html"), "<fails>");
  EXPECT_EQ(Read("web.desktop\\shell\\edit\\command"), "<fails>");
  EXPECT_EQ(Read("../web.desktop\\shell\\open\\command"), "<fails>");
}

// Trace: the file holds \s and four backslashes. General unescaping gives a space and two
// backslashes, and Exec quote unescaping then leaves one backslash. The --dir value no longer
// needs quotes, so it comes out bare as a\b, while the program path, which has a space, stays
// quoted.
TEST_F(XdgClassRegistryTest, GeneralEscapesOfTheFileAreResolved) {
  // In the file, \s is a space and \\ one backslash; the Exec quoting then applies.
  folder_.Write("sysdata/applications/esc.desktop",
                "[Desktop Entry]\nExec=\"/opt/my\\sapp/b\" --dir=\"a\\\\\\\\b\" %u\n");
  EXPECT_EQ(Read("esc.desktop\\shell\\open\\command"), "\"/opt/my app/b\" --dir=a\\b \"%1\"");
}

// Where the default handler is found, as `xdg-mime query default` finds it.

struct SearchOrderCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // path in the tree, content
  std::string current_desktop;                             // XDG_CURRENT_DESKTOP, may be empty
  std::string menu_prefix;                                 // XDG_MENU_PREFIX, may be empty
  std::string expected;
};

void PrintTo(const SearchOrderCase& c, std::ostream* os) { *os << c.name; }

class DefaultHandlerSearchOrderTest : public XdgClassRegistryTest,
                                      public testing::WithParamInterface<SearchOrderCase> {};

// Installs every id the cases name but leaves missing.desktop and plain.desktop uninstalled, so
// each answer depends only on which files a case writes. XDG_MENU_PREFIX is unset when the case
// leaves it empty because SetUp does not clear it, and an inherited value could otherwise select a
// prefixed cache.
TEST_P(DefaultHandlerSearchOrderTest, FindsTheHandlerOfTheFirstFileThatNamesAnInstalledOne) {
  const SearchOrderCase& c = GetParam();
  for (const char* id : {"user.desktop", "system.desktop", "cache.desktop", "usercache.desktop", "old.desktop",
                         "gnome.desktop", "xfce.desktop"}) {
    Install(id, "b %u");
  }
  for (const auto& [path, content] : c.files) folder_.Write(path, content);
  if (!c.current_desktop.empty()) environment_.Set("XDG_CURRENT_DESKTOP", c.current_desktop);
  if (c.menu_prefix.empty()) {
    environment_.Unset("XDG_MENU_PREFIX");
  } else {
    environment_.Set("XDG_MENU_PREFIX", c.menu_prefix);
  }
  EXPECT_EQ(FindDefaultWebPageHandler(), c.expected);
}

// Each constant opens a group and leaves the text/html value open for the case to append its
// handler list. kCacheOf also carries an earlier text/plain line, so the key must really be
// matched rather than the first line taken.
const std::string kCacheOf = "[MIME Cache]\ntext/plain=plain.desktop;\ntext/html=";
const std::string kListOf = "[Default Applications]\ntext/html=";

// EachNamedDesktopInTurn lists XFCE first, but its list names only an uninstalled handler, so the
// GNOME list, for the next desktop named, decides before the plain mimeapps.list.
// CacheOutsideItsGroupIsNotRead shows that FindDefaultWebPageHandler answers an empty string when
// nothing is found.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultHandlerSearchOrderTest,
    testing::Values(
        SearchOrderCase{"CacheAlone",
                        {{"sysdata/applications/mimeinfo.cache", kCacheOf + "cache.desktop;user.desktop;\n"}},
                        "", "", "cache.desktop"},
        SearchOrderCase{"CacheHandlerNotInstalledIsSkipped",
                        {{"sysdata/applications/mimeinfo.cache", kCacheOf + "missing.desktop;cache.desktop;\n"}},
                        "", "", "cache.desktop"},
        SearchOrderCase{"CacheOutsideItsGroupIsNotRead",
                        {{"sysdata/applications/mimeinfo.cache", "[Other]\ntext/html=cache.desktop\n"}}, "", "", ""},
        SearchOrderCase{"AnyMimeappsListWinsOverEveryCache",
                        {{"data/applications/mimeinfo.cache", kCacheOf + "usercache.desktop;\n"},
                         {"sysdata/applications/mimeapps.list", kListOf + "system.desktop\n"}},
                        "", "", "system.desktop"},
        SearchOrderCase{"UserCacheWinsOverSystemCache",
                        {{"data/applications/mimeinfo.cache", kCacheOf + "usercache.desktop;\n"},
                         {"sysdata/applications/mimeinfo.cache", kCacheOf + "cache.desktop;\n"}},
                        "", "", "usercache.desktop"},
        SearchOrderCase{"DefaultsListBeforeTheCacheOfItsFolder",
                        {{"sysdata/applications/defaults.list", kListOf + "old.desktop\n"},
                         {"sysdata/applications/mimeinfo.cache", kCacheOf + "cache.desktop;\n"}},
                        "", "", "old.desktop"},
        SearchOrderCase{"MenuPrefixedCacheFirst",
                        {{"sysdata/applications/mimeinfo.cache", kCacheOf + "cache.desktop;\n"},
                         {"sysdata/applications/xfce-mimeinfo.cache", kCacheOf + "xfce.desktop;\n"}},
                        "", "xfce-", "xfce.desktop"},
        SearchOrderCase{"DesktopSpecificListOfADataFolder",
                        {{"sysdata/applications/mimeapps.list", kListOf + "system.desktop\n"},
                         {"sysdata/applications/gnome-mimeapps.list", kListOf + "gnome.desktop\n"}},
                        "ubuntu:GNOME", "", "gnome.desktop"},
        SearchOrderCase{"EachNamedDesktopInTurn",
                        {{"config/xfce-mimeapps.list", kListOf + "missing.desktop\n"},
                         {"config/gnome-mimeapps.list", kListOf + "gnome.desktop\n"},
                         {"config/mimeapps.list", kListOf + "user.desktop\n"}},
                        "XFCE:GNOME", "", "gnome.desktop"}),
    [](const testing::TestParamInfo<SearchOrderCase>& info) { return std::string(info.param.name); });

// Record files that are not what they should be: nothing blocks, nothing grows without end, and
// the search goes on to the next file.

struct UnreadableCase {
  const char* name;
  // Turns the path of the user's mimeapps.list into something that is not a regular file of sane
  // size.
  void (*make)(const std::filesystem::path& user_list);
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableRecordTest : public XdgClassRegistryTest, public testing::WithParamInterface<UnreadableCase> {};

// A record file well over any sane size, naming user.desktop at its top.
std::string OversizeList() {
  // The valid association comes first, so a reader that stopped at the size limit and kept what it
  // had read would answer user.desktop. The padding goes on until the size is strictly above
  // kMaxRecordFileBytes.
  std::string content = "[Default Applications]\ntext/html=user.desktop\n";
  while (content.size() <= desktop::kMaxRecordFileBytes) content += "# padding padding padding padding\n";
  return content;
}

// The user list would outrank the system one, so getting system.desktop shows the bad file was
// skipped rather than ending the search. With ReadBounded, a FIFO that blocks on open or an
// endless read of /dev/zero shows up as "<did not finish>" instead of hanging the run.
TEST_P(UnreadableRecordTest, IsSkippedAndTheNextFileCounts) {
  Install("user.desktop", "user %u");
  Install("system.desktop", "system %u");
  Associate("sysconfig/mimeapps.list", "system.desktop");
  const std::filesystem::path user_list = folder_.path() / "config/mimeapps.list";
  std::filesystem::create_directories(user_list.parent_path());
  GetParam().make(user_list);
  EXPECT_EQ(ReadBounded(".htm"), "system.desktop");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableRecordTest,
    testing::Values(
        UnreadableCase{"Fifo", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        UnreadableCase{"LinkToDevZero",
                       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        UnreadableCase{"LinkToDevUrandom",
                       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/urandom", p); }},
        UnreadableCase{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        UnreadableCase{"Oversize",
                       [](const std::filesystem::path& p) {
                         // The temporary stream is flushed and closed at the end of this
                         // statement, before the read starts.
                         std::ofstream(p, std::ios::binary) << OversizeList();
                       }}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// The same size limit applies to desktop entries: big.desktop has a valid Exec at its top yet
// fails, while a normal entry in the same folder is still read.
TEST_F(XdgClassRegistryTest, OversizeDesktopEntryIsUnreadable) {
  std::string content = "[Desktop Entry]\nExec=big %u\n";
  while (content.size() <= desktop::kMaxRecordFileBytes) content += "# padding padding padding padding\n";
  folder_.Write("sysdata/applications/big.desktop", content);
  Install("small.desktop", "small %u");
  EXPECT_EQ(ReadBounded("big.desktop\\shell\\open\\command"), "<fails>");
  EXPECT_EQ(ReadBounded("small.desktop\\shell\\open\\command"), "small \"%1\"");
}

// Desktop-file ids with dashes: the whole id as a file name first, then its dashes turned into
// folder separators from the left, one more each time.

std::string ManyParts(int parts, const std::string& separator) {
  // ManyParts(3, "-") gives "p-p-web.desktop", and ManyParts(3, "/") gives "p/p/web.desktop", the
  // folder form of the same id.
  std::string id;
  for (int i = 1; i < parts; ++i) id += "p" + separator;
  return id + "web.desktop";
}

struct DesktopIdCase {
  const char* name;
  std::string id;
  std::vector<std::string> installed;  // below sysdata/, each with Exec=<its own path> %u
  std::string expected;                // the path whose entry is read, or "<fails>"
};

void PrintTo(const DesktopIdCase& c, std::ostream* os) { *os << c.name; }

class DesktopIdTest : public XdgClassRegistryTest, public testing::WithParamInterface<DesktopIdCase> {};

// Each installed file's Exec is its own path, so the command read back names the file that was
// chosen.
TEST_P(DesktopIdTest, ResolvesToTheEntryFile) {
  for (const std::string& path : GetParam().installed) {
    folder_.Write("sysdata/" + path, "[Desktop Entry]\nExec=" + path + " %u\n");
  }
  const std::string read = ReadBounded(GetParam().id + "\\shell\\open\\command");
  EXPECT_EQ(read, GetParam().expected == "<fails>" ? "<fails>" : GetParam().expected + " \"%1\"");
}

// FirstDashOnly and EveryDash show that "a-b-c" tries a-b-c, then a/b-c, then a/b/c.
// NeverALaterDashAlone shows that a-b/c is never tried, because dashes become folders only from
// the left. The ManyParts cases use 150 parts, which is 149 dashes, and must still finish within
// the time limit. In DotDot, ".." as a folder part would reach sysdata/x.desktop, and the read
// fails instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopIdTest,
    testing::Values(
        DesktopIdCase{"WholeIdFirst", "vendor-web.desktop",
                      {"applications/vendor-web.desktop", "applications/vendor/web.desktop"},
                      "applications/vendor-web.desktop"},
        DesktopIdCase{"DashAsFolder", "vendor-web.desktop", {"applications/vendor/web.desktop"},
                      "applications/vendor/web.desktop"},
        DesktopIdCase{"FirstDashOnly", "a-b-c.desktop", {"applications/a/b-c.desktop"}, "applications/a/b-c.desktop"},
        DesktopIdCase{"EveryDash", "a-b-c.desktop", {"applications/a/b/c.desktop"}, "applications/a/b/c.desktop"},
        DesktopIdCase{"NeverALaterDashAlone", "a-b-c.desktop", {"applications/a-b/c.desktop"}, "<fails>"},
        DesktopIdCase{"ManyPartsAtTheDeepest", ManyParts(150, "-"), {"applications/" + ManyParts(150, "/")},
                      "applications/" + ManyParts(150, "/")},
        DesktopIdCase{"ManyPartsNotInstalled", ManyParts(150, "-"), {"applications/web.desktop"}, "<fails>"},
        DesktopIdCase{"DotDotDoesNotLeaveTheFolder", "..-x.desktop", {"x.desktop", "applications/y.desktop"},
                      "<fails>"},
        DesktopIdCase{"EmptyFolderPartIsNotTried", "-x.desktop", {"applications/x.desktop"}, "<fails>"}),
    [](const testing::TestParamInfo<DesktopIdCase>& info) { return std::string(info.param.name); });

struct ExecCase {
  const char* name;
  std::string exec;
  std::string expected;
};

void PrintTo(const ExecCase& c, std::ostream* os) { *os << c.name; }

class ExecToCommandLineTest : public testing::TestWithParam<ExecCase> {};

TEST_P(ExecToCommandLineTest, Converts) { EXPECT_EQ(ExecToCommandLine(GetParam().exec), GetParam().expected); }

// Each of %u, %U, %f and %F becomes one quoted %1, other field codes vanish while the rest of
// their word stays, and %% gives a single percent sign. In
// BackslashBeforePlaceholderCannotEscapeIt, the backslash stays literal. It ends up just before a
// closing quote, so it is written doubled inside a quoted a, and the quoted %1 follows directly.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExecToCommandLineTest,
    testing::Values(
        ExecCase{"SingleUrl", "firefox %u", "firefox \"%1\""},
        ExecCase{"UrlList", "firefox %U", "firefox \"%1\""},
        ExecCase{"SingleFile", "b %f", "b \"%1\""},
        ExecCase{"FileList", "b %F", "b \"%1\""},
        ExecCase{"ArgumentsAfterThePlaceholderStay", "b %u --x", "b \"%1\" --x"},
        ExecCase{"OtherFieldCodesDropped", "b %i %c %k %u", "b \"%1\""},
        ExecCase{"DeprecatedFieldCodesDropped", "b %d %D %n %N %v %m %U", "b \"%1\""},
        ExecCase{"FieldCodeInsideAWord", "b --url=%u", "b --url=\"%1\""},
        ExecCase{"DroppedCodeInsideAWordLeavesTheRest", "b --class=%c %u", "b --class= \"%1\""},
        ExecCase{"PercentPercentIsAPercent", "b 100%% %u", "b 100% \"%1\""},
        ExecCase{"NoFieldCode", "b --new", "b --new"},
        ExecCase{"QuotedProgramWithSpace", "\"/opt/my app/b\" %u", "\"/opt/my app/b\" \"%1\""},
        ExecCase{"QuotedEscapes", "b \"say \\\"hi\\\" \\$HOME \\`x\\` \\\\\" %u",
                 "b \"say \\\"hi\\\" $HOME `x` \\\\\" \"%1\""},
        ExecCase{"EmptyQuotedArgumentKept", "b \"\" %u", "b \"\" \"%1\""},
        ExecCase{"BackslashBeforePlaceholderCannotEscapeIt", "b a\\%u", "b \"a\\\\\"\"%1\""},
        ExecCase{"ExtraBlanks", "  b   %u  ", "b \"%1\""},
        ExecCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<ExecCase>& info) { return std::string(info.param.name); });

}  // namespace
