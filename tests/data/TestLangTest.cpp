/*
 * Checks that the first string holder stays the shared instance and that the screen fills its
 * labels from it. The strings must be read before a language is chosen, because the screen has
 * only what the holder was given.
 */
#include "data/TestLang.h"

#include "engine/Services.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "ui/startup/UI_TestLang.h"

namespace ember {
namespace {

TEST(TestLang, OneCopyKeepsTheStringsAndTheScreenShowsTheChosenLanguage) {
  Services::Get() = Services{};  // no files: the test hands the strings over itself
  World world;
  Object& screen = world.Create("Trial");
  TestLang& first = screen.Add<TestLang>();
  UI_TestLang& trial = screen.Add<UI_TestLang>();
  trial.text1 = screen.Child("Text1").Add<Label>("-");
  trial.text2 = screen.Child("Text2").Add<Label>("-");
  trial.text3 = screen.Child("Text3").Add<Label>("-");
  world.Create("AnotherTrial").Add<TestLang>();
  // The second holder is gone only after this tick.
  world.Tick();
  EXPECT_FALSE(world.Find("AnotherTrial"));  // a second copy takes itself away
  EXPECT_EQ(TestLang::instance.Get(), &first);

  first.Read(*platform::Files::Read(platform::Files::FindAssets() / "text/testLang.json"));
  trial.ChangeLang(1);
  EXPECT_EQ(trial.text1->text, "Hello, guardian.");
  EXPECT_EQ(trial.text3->text, "All three lines should change.");
  // These indices lie just either side of the two languages, 0 and 1; choosing them must leave the
  // last good texts standing.
  for (int missing : {-1, 2}) trial.ChangeLang(missing);
  EXPECT_EQ(trial.text1->text, "Hello, guardian.");
  trial.ChangeLang(0);
  EXPECT_EQ(trial.text2->text, "언어를 바꿔 보는 화면입니다.");
}

}  // namespace
}  // namespace ember
