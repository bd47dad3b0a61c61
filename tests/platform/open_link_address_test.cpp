/*
 * Tests platform::OpenLinkAddress, which picks an address from a LinkDescription, asks the shell
 * to open it with no owner, and falls back to the registry when the shell answers 32 or less. A
 * nonzero kind of either sign selects the web address, and zero selects "mailto:" plus the mail
 * address. The fallback reads the default of ".htm" to get a class name, reads that class's
 * shell\open\command, cuts the command at its %1 placeholder, appends a space and the address, and
 * starts the result. The return is 1 when the shell or the started command answers above 32, else
 * 0; fixed buffer sizes bound each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/command_line_cutting.h"
#include "platform/open_address.h"
#include "scripted_operations_fixture.h"

namespace {

using platform::HandOver;
using platform::LinkDescription;
using platform::OpenLinkAddress;
using test_support::ObservedHandOvers;

// This must be the class name RefuseAndRegister stores under ".htm" followed by the fixed suffix,
// or the second registry read finds nothing.
constexpr char kCommandKey[] = "web.desktop\\shell\\open\\command";

class OpenLinkAddressTest : public test_support::ScriptedOperationsTest {
 protected:
  // The shell refuses; the registry names web.desktop and this command for it.
  void RefuseAndRegister(const std::string& command) {
    // Any shell answer of 32 or less counts as a refusal; 31 sits just below the boundary that
    // ShellCodeOf32IsARefusal checks.
    operations_.shell_result = 31;
    operations_.SetClassDefault(".htm", "web.desktop");
    operations_.SetClassDefault(kCommandKey, command);
  }
  // Keeps only the start calls, in call order, so shell opens and registry queries recorded beside
  // them do not disturb the comparisons.
  std::vector<std::string> StartedCommandLines() const {
    std::vector<std::string> lines;
    for (const auto& call : operations_.calls) {
      if (call.kind == CallKind::kStartCommandLine) lines.push_back(call.text);
    }
    return lines;
  }
  // Fields go kind, mail address, web address, as the choice cases below show; kind 1 with no mail
  // address always selects the web address.
  static LinkDescription Web(const char* address) { return {1, nullptr, address}; }
};

// Choosing the address.

struct ChoiceCase {
  const char* name;
  LinkDescription link;
  const char* expected;  // null: nothing is opened and the result is 0
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class AddressChoiceTest : public OpenLinkAddressTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(AddressChoiceTest, OpensTheChosenAddress) {
  const ChoiceCase& c = GetParam();
  const int result = OpenLinkAddress(c.link, platform::kShow);
  // An unusable chosen address stops OpenLinkAddress before any platform call, so not even the
  // shell is asked and the observer records nothing.
  if (c.expected == nullptr) {
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(operations_.calls.empty());
    EXPECT_TRUE(ObservedHandOvers().empty());
  } else {
    EXPECT_EQ(result, 1);
    EXPECT_EQ(operations_.ShellOpenedFiles(), std::vector<std::string>{c.expected});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressChoiceTest,
    testing::Values(
        ChoiceCase{"WebKind", {1, "x@y.cn", "http://a.cn/"}, "http://a.cn/"},
        ChoiceCase{"AnyNonZeroKindIsWeb", {7, "x@y.cn", "http://a.cn/"}, "http://a.cn/"},
        ChoiceCase{"NegativeKindIsWeb", {-1, nullptr, "http://a.cn/"}, "http://a.cn/"},
        ChoiceCase{"WebKindEmptyAddress", {1, "x@y.cn", ""}, nullptr},
        ChoiceCase{"WebKindNullAddress", {1, "x@y.cn", nullptr}, nullptr},
        ChoiceCase{"MailKind", {0, "x@y.cn", "http://a.cn/"}, "mailto:x@y.cn"},
        ChoiceCase{"MailKindEmptyAddress", {0, "", "http://a.cn/"}, nullptr},
        ChoiceCase{"MailKindNullAddress", {0, nullptr, "http://a.cn/"}, nullptr}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Unlike OpenAddress, no owner window is looked up, so the single recorded call is the open
// itself, and the caller's show value 5 is passed through unchanged.
TEST_F(OpenLinkAddressTest, ShellOpenHasNoOwnerAndTheGivenShowCommand) {
  OpenLinkAddress(Web("http://a.cn/"), 5);
  ASSERT_EQ(operations_.calls.size(), 1u);
  EXPECT_EQ(operations_.calls[0].kind, CallKind::kShellOpen);
  EXPECT_EQ(operations_.calls[0].owner, nullptr);
  EXPECT_EQ(operations_.calls[0].verb, "open");
  EXPECT_EQ(operations_.calls[0].show, 5);
}

TEST_F(OpenLinkAddressTest, ShellSuccessNeverReadsTheRegistry) {
  operations_.SetClassDefault(".htm", "web.desktop");
  operations_.SetClassDefault(kCommandKey, "browser \"%1\"");
  // Each of 33, 42 and 1000 is above 32 and counts as success; a call count of 1 shows the
  // registry was never read.
  for (int code : {33, 42, 1000}) {
    operations_.calls.clear();
    operations_.shell_result = code;
    EXPECT_EQ(OpenLinkAddress(Web("http://a.cn/"), 5), 1) << code;
    EXPECT_EQ(operations_.calls.size(), 1u) << code;
  }
}

// Exactly 32 is still a refusal, so the fallback runs and starts one command line.
TEST_F(OpenLinkAddressTest, ShellCodeOf32IsARefusal) {
  RefuseAndRegister("browser \"%1\"");
  operations_.shell_result = 32;
  EXPECT_EQ(OpenLinkAddress(Web("http://a.cn/"), 5), 1);
  EXPECT_EQ(StartedCommandLines().size(), 1u);
}

// The fallback: each registry step that fails ends it with the shell's refusal.

struct RegistryCase {
  const char* name;
  const char* class_name;  // null: ".htm" is missing
  const char* command;     // null: the command key is missing
};

void PrintTo(const RegistryCase& c, std::ostream* os) { *os << c.name; }

class RegistryFailureTest : public OpenLinkAddressTest, public testing::WithParamInterface<RegistryCase> {};

// The shell refuses with 2, and each case breaks one link of the registry chain; the refusal then
// stands as a result of 0.
TEST_P(RegistryFailureTest, StartsNothingAndReturnsZero) {
  operations_.shell_result = 2;
  if (GetParam().class_name != nullptr) operations_.SetClassDefault(".htm", GetParam().class_name);
  if (GetParam().command != nullptr) operations_.SetClassDefault(kCommandKey, GetParam().command);
  EXPECT_EQ(OpenLinkAddress(Web("http://a.cn/"), 5), 0);
  EXPECT_TRUE(StartedCommandLines().empty());
}

// "ClassWithoutCommand" names a class for which no command is stored, because the command lives
// under web.desktop only; "EmptyCommand" shows a present but empty value also ends the fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryFailureTest,
    testing::Values(RegistryCase{"NoWebPageClass", nullptr, "browser \"%1\""},
                    RegistryCase{"NoOpenCommand", "web.desktop", nullptr},
                    RegistryCase{"ClassWithoutCommand", "other.desktop", nullptr},
                    RegistryCase{"EmptyCommand", "web.desktop", ""}),
    [](const testing::TestParamInfo<RegistryCase>& info) { return std::string(info.param.name); });

// The class name has to be read first because the command key is built from it.
TEST_F(OpenLinkAddressTest, FallbackReadsWebPageClassThenItsOpenCommand) {
  RefuseAndRegister("browser \"%1\"");
  OpenLinkAddress(Web("http://a.cn/"), 5);
  std::vector<std::string> keys;
  for (const auto& call : operations_.calls) {
    if (call.kind == CallKind::kQueryClassDefault) keys.push_back(call.text);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{".htm", kCommandKey}));
}

// Cutting the command at its placeholder.

struct CutCase {
  const char* name;
  std::string command;
  std::string expected;  // the command line for address A
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CuttingTest : public OpenLinkAddressTest, public testing::WithParamInterface<CutCase> {};

// Besides the cut, this checks that the caller's show value reaches the start call.
TEST_P(CuttingTest, StartsTheCutCommandWithTheAddress) {
  RefuseAndRegister(GetParam().command);
  EXPECT_EQ(OpenLinkAddress(Web("http://a.cn/x?y=1"), 5), 1);
  ASSERT_EQ(StartedCommandLines(), std::vector<std::string>{GetParam().expected});
  EXPECT_EQ(operations_.calls.back().show, 5);
}

// From these cases: a quoted "%1" cuts the command just before its opening quote; failing that, a
// bare %1 cuts just before the percent sign; with neither, the command stays whole. A space and
// the address are then appended, so "browser \"%1\"" cuts to "browser " and becomes "browser  "
// plus the address, with two spaces. Everything after the placeholder is dropped. In the first
// double-byte case no quoted placeholder is found, so the bare %1 after the quote does the cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, CuttingTest,
    testing::Values(
        CutCase{"QuotedPlaceholderAfterSpaceGivesTwoSpaces", "browser \"%1\"", "browser  http://a.cn/x?y=1"},
        CutCase{"QuotedProgramAndQuotedPlaceholder", "\"C:\\Program Files\\b.exe\" -nohome \"%1\"",
                "\"C:\\Program Files\\b.exe\" -nohome  http://a.cn/x?y=1"},
        CutCase{"ArgumentsAfterQuotedPlaceholderAreDropped", "browser \"%1\" --new-tab --private",
                "browser  http://a.cn/x?y=1"},
        CutCase{"BarePlaceholder", "browser %1", "browser  http://a.cn/x?y=1"},
        CutCase{"BarePlaceholderInsideAWord", "browser -url=%1 -x", "browser -url= http://a.cn/x?y=1"},
        CutCase{"ArgumentsAfterBarePlaceholderAreDropped", "browser %1 -x", "browser  http://a.cn/x?y=1"},
        CutCase{"NoPlaceholderAppendsOneSpaceAndTheAddress", "browser -new", "browser -new http://a.cn/x?y=1"},
        CutCase{"QuotedPlaceholderWinsOverAnEarlierBareOne", "b %1 \"%1\"", "b %1  http://a.cn/x?y=1"},
        CutCase{"PlaceholderAtTheStartLeavesOnlyTheAddress", "\"%1\" b", " http://a.cn/x?y=1"},
        CutCase{"OtherPercentCodesStay", "b %2 \"%1\"", "b %2  http://a.cn/x?y=1"},
        // A quote that is the second byte of a double-byte character does not open a placeholder.
        CutCase{"QuoteInsideADoubleByteCharacter", "b\x81\"%1\"", "b\x81\" http://a.cn/x?y=1"},
        CutCase{"QuoteAfterACompleteDoubleByteCharacter", "b\x81\x81\"%1\"", "b\x81\x81 http://a.cn/x?y=1"}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// A refused mail link takes the same web-page class and command as a web link, with "mailto:" plus
// the mail address as the appended text.
TEST_F(OpenLinkAddressTest, RefusedMailAddressGoesToTheWebPageCommand) {
  RefuseAndRegister("browser \"%1\"");
  EXPECT_EQ(OpenLinkAddress({0, "x@y.cn", nullptr}, 5), 1);
  EXPECT_EQ(StartedCommandLines(), std::vector<std::string>{"browser  mailto:x@y.cn"});
}

TEST_F(OpenLinkAddressTest, ResultFollowsTheStartedCommand) {
  RefuseAndRegister("browser \"%1\"");
  // The start answer maps like the shell's: above 32 gives 1, and 32 or below, 0 included, gives
  // 0.
  for (const auto& [code, expected] : std::vector<std::pair<int, int>>{{33, 1}, {42, 1}, {32, 0}, {2, 0}, {0, 0}}) {
    operations_.start_result = code;
    EXPECT_EQ(OpenLinkAddress(Web("http://a.cn/"), 5), expected) << code;
  }
}

// Buffer limits.

TEST_F(OpenLinkAddressTest, RegistryValueOf259BytesFitsAnd260DoesNot) {
  // 259 bytes plus the terminating zero fill a 260-byte buffer exactly; with no placeholder the
  // line is the whole value, one space and the address.
  const std::string command_259 = "b" + std::string(258, 'x');
  RefuseAndRegister(command_259);
  EXPECT_EQ(OpenLinkAddress(Web("http://a.cn/"), 5), 1);
  EXPECT_EQ(StartedCommandLines(), std::vector<std::string>{command_259 + " http://a.cn/"});

  operations_.calls.clear();
  // At 260 bytes the value no longer fits; the read fails as a whole instead of being truncated,
  // so nothing starts.
  operations_.SetClassDefault(kCommandKey, command_259 + "x");
  EXPECT_EQ(OpenLinkAddress(Web("http://a.cn/"), 5), 0);
  EXPECT_TRUE(StartedCommandLines().empty());
}

TEST_F(OpenLinkAddressTest, ClassNameOf259BytesFitsAnd260DoesNot) {
  operations_.shell_result = 2;
  // The class name from ".htm" has the same 260-byte limit, terminator included.
  const std::string class_259(259, 'c');
  operations_.SetClassDefault(".htm", class_259);
  operations_.SetClassDefault(class_259 + "\\shell\\open\\command", "b");
  EXPECT_EQ(OpenLinkAddress(Web("http://a.cn/"), 5), 1);

  const std::string class_260(260, 'c');
  operations_.SetClassDefault(".htm", class_260);
  operations_.SetClassDefault(class_260 + "\\shell\\open\\command", "b");
  operations_.calls.clear();
  // A class name one byte too long ends the fallback with 0 even though its command key is
  // registered.
  EXPECT_EQ(OpenLinkAddress(Web("http://a.cn/"), 5), 0);
  EXPECT_TRUE(StartedCommandLines().empty());
}

TEST_F(OpenLinkAddressTest, CommandLineOf519BytesStartsAnd520DoesNot) {
  RefuseAndRegister("browser \"%1\"");  // cut: "browser " (8 bytes), then one more space
  const std::string address_510 = "http://a/" + std::string(501, 'p');
  EXPECT_EQ(OpenLinkAddress(Web(address_510.c_str()), 5), 1);
  ASSERT_EQ(StartedCommandLines().size(), 1u);
  EXPECT_EQ(StartedCommandLines()[0].size(), platform::kMaxCommandLine);

  operations_.calls.clear();
  const std::string address_511 = address_510 + "p";
  EXPECT_EQ(OpenLinkAddress(Web(address_511.c_str()), 5), 0);
  EXPECT_TRUE(StartedCommandLines().empty());
}

TEST_F(OpenLinkAddressTest, ObserverSeesTheOpenAndTheStartedCommandLine) {
  RefuseAndRegister("browser \"%1\"");
  // The space in the address shows the two records differ: the open record escapes it as %20,
  // while the exec record keeps the started command line raw.
  OpenLinkAddress(Web("http://a.cn/ x"), 5);
  ASSERT_EQ(ObservedHandOvers().size(), 2u);
  EXPECT_EQ(ObservedHandOvers()[0], std::make_pair(HandOver::kOpenLink, std::string("http://a.cn/%20x")));
  EXPECT_EQ(ObservedHandOvers()[1], std::make_pair(HandOver::kExec, std::string("browser  http://a.cn/ x")));
}

}  // namespace
