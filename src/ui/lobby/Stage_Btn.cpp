/*
 * Each button reports to the page two levels above it on its first frame, and the stage map
 * answers by setting isClear and isCanPlay and calling CheckBtn. That answer may come before or
 * after the bonus picture is set up, so OnFrame watches isClear and hides the picture late.
 */
#include "ui/lobby/Stage_Btn.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "platform/Log.h"
#include "ui/lobby/Stage_Page.h"

namespace ember {

// Hero 22 gives hero_21_portrait, and hero 5 gives hero_04_portrait.
std::string Stage_Btn::HeroPortrait(int heroNumber) { return fmt::format("hero_{:02}_portrait", heroNumber - 1); }

void Stage_Btn::OnCreate() {
  if (Object* panel = Owner().Parent()) {
    if (Object* page = panel->Parent()) stage_Page_Parent = page->Get<Stage_Page>();
  }
  subStageNum = Owner().SiblingIndex();
  if (!image) image = Owner().Get<Image>();
}

void Stage_Btn::OnFirstFrame() {
  if (stage_Page_Parent) stage_Page_Parent->Init_Page(subStageNum);
  isBounsCharacterClear = false;
  if (characterList && !isClear && bonusChrNumber > 0) {
    if (bonusChrNumber == 22) platform::Log::Debug("참고");
    characterList->sprite = HeroPortrait(bonusChrNumber);
    characterList->Owner().SetActive(true);
  } else if (characterList && subText) {
    subText->SetActive(false);
  }
}

void Stage_Btn::OnFrame() {
  if (!isClear || isBounsCharacterClear) return;
  // A latch: the picture is hidden once, not on each later frame.
  isBounsCharacterClear = true;
  if (characterList) {
    characterList->Owner().SetActive(false);
    if (subText) subText->SetActive(false);
  }
}

void Stage_Btn::CheckBtn() {
  if (image) {
    image->SetEnabled(!isClear);
    // What cannot be played yet is grey, so the player sees how far the road goes.
    image->sprite = isCanPlay ? UiTheme::Art::kSecondaryButton : UiTheme::Art::kDisabledButton;
  }
  if (clearCheck) clearCheck->SetActive(isClear);
}

}  // namespace ember
