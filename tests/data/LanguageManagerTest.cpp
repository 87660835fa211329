/*
 * Checks that a language change rewrites live labels and drops destroyed ones, and that a key
 * finder trims its text and cuts it at the mark.
 */
#include "data/LanguageManager.h"

#include "data/LanguageBase.h"
#include "engine/scene/World.h"

namespace ember {
namespace {

TEST(LanguageManager, RewritesTheLiveTextsAndDropsTheDestroyed) {
  World world;
  LanguageManager& manager = world.Create("Languages").Add<LanguageManager>();
  LanguageBase::findManager = [&manager] { return &manager; };
  std::vector<Language_UI*> labels;
  for (int i = 0; i < 4; ++i) {
    Language_UI& label = world.Create(fmt::format("Label{}", i)).Add<Language_UI>();
    label.languageData.lang = {{{"하나", "둘"}}, {{"one", "two"}}};
    label.textList.resize(2);
    labels.push_back(&label);
  }
  world.Tick();
  SetCurrentLanguage(0);
  EXPECT_EQ(labels[3]->textList[1], "둘");
  // Two neighbours in creation order go together, so a clean-up that skipped an entry after
  // removing one would leave three in the list, not two.
  world.Destroy(labels[1]->Owner());
  world.Destroy(labels[2]->Owner());
  world.Tick();
  SetCurrentLanguage(1);
  manager.ChangeLanguage();
  EXPECT_EQ(manager.langBaseList.size(), 2u);
  EXPECT_EQ(labels[3]->textList[0], "one");
  EXPECT_EQ(labels[0]->textList[1], "two");
  SetCurrentLanguage(0);
  // The hook captured a local manager by reference and is static, so it must not outlast this
  // test.
  LanguageBase::findManager = nullptr;
}

TEST(LanguageFindKey, TakesTheTextBeforeItsFirstMark) {
  LanguageFindKey finder;
  finder.langData.lang = {{{"  Gold @ per run ", " Plain text  "}}};
  EXPECT_EQ(finder.OnLanguageFindKey(), "Gold");
  // Keys count from 1, so 2 picks the second text.
  finder.findKey = 2;
  EXPECT_EQ(finder.OnLanguageFindKey(), "Plain text");
}

}  // namespace
}  // namespace ember
