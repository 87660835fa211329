#include <gtest/gtest.h>

#include <sstream>

#include "playtest/Runner.h"

namespace ember::playtest {
namespace {

std::pair<int, std::string> Play(const char* text, uint64_t seed = 5) {
  std::ostringstream out;
  RunOptions options;
  options.seed = seed;
  options.server = "http://127.0.0.1:9/api/";  // the first scene needs no server
  Runner runner(options, out);
  const int code = runner.Run(Script::Parse(text));
  return {code, out.str()};
}

TEST(PlaytestRunner, TheSameSeedAndScriptGiveTheSameOutput) {
  const char* script = "stick 1 0\nwait 1\nmonkey 15\nlook\n";
  const auto first = Play(script);
  EXPECT_EQ(first.first, 0) << first.second;
  EXPECT_EQ(Play(script), first);
}

TEST(PlaytestRunner, StopsAtTheFirstLineThatFailsAndNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 0.1\ntap Button_Missing\nwait 1\n", "line 2: tap Button_Missing: no visible control Button_Missing\n"},
      {"expect \"Clicks: 5\"\n", "line 1: expect \"Clicks: 5\": Clicks: 5 is not shown\n"},
      {"until Nowhere 0.5\n", "line 1: until Nowhere 0.5: Nowhere did not show within 0.5 s\n"},
  };
  for (auto [script, message] : cases) {
    const auto [code, out] = Play(script);
    EXPECT_EQ(code, 1) << script;
    EXPECT_EQ(out, message);
  }
}

}  // namespace
}  // namespace ember::playtest
