/*
 * Checks how script text becomes commands, and that a bad line is refused with an exception naming
 * it.
 */
#include <gtest/gtest.h>

#include "playtest/Script.h"

namespace ember::playtest {
namespace {

TEST(PlaytestScript, ParsesVerbsQuotedTextsAndSkipsComments) {
  const Script script = Script::Parse(
      "account fresh\n"
      "# a comment\n"
      "\n"
      "  until \"Touch to start\" 10\r\n"
      "tap Button_Start\n"
      "drag Scroll 0 -300\n");
  ASSERT_EQ(script.commands.size(), 4u);
  EXPECT_EQ(script.commands[1].verb, "until");
  // The quoted text stays one word without its quotes, and the carriage return does not stick to
  // the 10.
  EXPECT_EQ(script.commands[1].words, (std::vector<std::string>{"Touch to start", "10"}));
  EXPECT_EQ(script.commands[1].quoted, (std::vector<bool>{true, false}));
  // Comments and blank lines count: account, comment, blank, then until on the fourth line, though
  // it is the second command.
  EXPECT_EQ(script.commands[1].line, 4);
  EXPECT_EQ(script.commands[3].words[2], "-300");
}

TEST(PlaytestScript, RejectsMalformedLinesNamingThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap \"unclosed", "line 1: unclosed quote"},
      {"wait 1\nfly away", "line 2: unknown command 'fly'"},
      {"drag Scroll 1", "line 1: wrong number of words for 'drag'"},
      {"wait 1\naccount fresh", "line 2: 'account' must be the first command"},
  };
  for (auto [text, message] : cases) {
    try {
      Script::Parse(text);
      // Reached only if Parse let the text through.
      ADD_FAILURE() << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
}

}  // namespace
}  // namespace ember::playtest
