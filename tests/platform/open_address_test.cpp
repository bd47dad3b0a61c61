/*
 * Checks platform::OpenAddress against the scripted operations fixture, which records each
 * platform call in operations_.calls and returns scripted results instead of acting. The tests pin
 * the call sequence: a lookup of an owner window by title, then one shell open with the verb
 * "open" and normal show. A refused open is not followed by any registry query or command-line
 * start. The address reaches the shell byte for byte, while the hand-over observer records a
 * percent-escaped form.
 */
#include "platform/open_address.h"

#include <gtest/gtest.h>

#include "scripted_operations_fixture.h"

namespace {

using platform::HandOver;
using test_support::ObservedHandOvers;

// Adds nothing of its own; every test drives the fixture's operations_ and reads its recorded
// calls.
class OpenAddressTest : public test_support::ScriptedOperationsTest {};

TEST_F(OpenAddressTest, AsksTheShellToOpenOnceWithShowNormal) {
  platform::OpenAddress("http://example.com/a?b=1");
  ASSERT_EQ(operations_.CountCalls(CallKind::kShellOpen), 1u);
  const auto& open = operations_.calls.back();
  EXPECT_EQ(open.kind, CallKind::kShellOpen);
  EXPECT_EQ(open.text, "http://example.com/a?b=1");
  EXPECT_EQ(open.verb, "open");
  EXPECT_EQ(open.show, platform::kShowNormal);
}

TEST_F(OpenAddressTest, OwnerIsTheWindowTitledMicrosoftInternetExplorerWhenThereIsOne) {
  int fake_window = 0;
  // Running once with a null owner and once with a non-null one shows the shell open receives
  // exactly what the lookup returned, null included.
  for (platform::WindowHandle owner : {static_cast<platform::WindowHandle>(nullptr),
                                       static_cast<platform::WindowHandle>(&fake_window)}) {
    // Clearing between iterations keeps the size check of 2 about this run's calls only.
    operations_.calls.clear();
    operations_.owner_window = owner;
    platform::OpenAddress("http://example.com/");
    ASSERT_EQ(operations_.calls.size(), 2u);
    EXPECT_EQ(operations_.calls[0].kind, CallKind::kFindOwnerWindow);
    EXPECT_EQ(operations_.calls[0].text, "Microsoft Internet Explorer");
    EXPECT_EQ(operations_.calls[1].owner, owner);
    EXPECT_EQ(operations_.calls[1].text, "http://example.com/") << "the address does not depend on the owner";
  }
}

TEST_F(OpenAddressTest, WithoutAnAddressOpensTheEmptyText) {
  platform::OpenAddress();
  ASSERT_EQ(operations_.ShellOpenedFiles(), std::vector<std::string>{""});
}

TEST_F(OpenAddressTest, ARefusalIsIgnoredAndNothingElseIsTried) {
  // A result of 2 is a refusal, and a web-page class and command are registered, yet OpenAddress
  // still makes no registry query and starts nothing.
  operations_.shell_result = 2;
  operations_.SetClassDefault(".htm", "web.desktop");
  operations_.SetClassDefault("web.desktop\\shell\\open\\command", "browser \"%1\"");
  platform::OpenAddress("http://example.com/");
  EXPECT_EQ(operations_.CountCalls(CallKind::kShellOpen), 1u);
  EXPECT_EQ(operations_.CountCalls(CallKind::kQueryClassDefault), 0u);
  EXPECT_EQ(operations_.CountCalls(CallKind::kStartCommandLine), 0u);
}

TEST_F(OpenAddressTest, AddressReachesTheShellByteForByte) {
  // Mixes a space, an ampersand, a fragment and bytes above 0x7F, none of which may be escaped on
  // the way to the shell.
  const std::string address = "http://s/?q=a b&c#d\xd6\xd0\xce\xc4";
  platform::OpenAddress(address.c_str());
  EXPECT_EQ(operations_.ShellOpenedFiles(), std::vector<std::string>{address});
}

TEST_F(OpenAddressTest, ObserverSeesTheAddressAsTheDesktopReceivesIt) {
  platform::OpenAddress("http://s/?q=a b\xd6\xd0");
  ASSERT_EQ(ObservedHandOvers().size(), 1u);
  EXPECT_EQ(ObservedHandOvers()[0].first, HandOver::kOpen);
  // Only the observer's copy is escaped: the space becomes %20 and each high byte becomes a
  // percent sign and two uppercase hex digits, e.g. byte D6 becomes %D6.
  EXPECT_EQ(ObservedHandOvers()[0].second, "http://s/?q=a%20b%D6%D0");
}

}  // namespace
