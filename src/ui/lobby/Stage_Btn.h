#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Image;
class Object;
class Stage_Page;

/// One sub-level button of a stage page: cleared, playable or not yet, with the bonus hero that clearing
/// it gives shown on it until it is cleared.
class Stage_Btn : public Behaviour<Stage_Btn> {
public:
  int subStageNum = 0;
  Ref<Stage_Page> stage_Page_Parent;
  bool isClear = false;
  bool isCanPlay = false;
  /// The cleared face: a tick over the button, which takes the finger as the button's own face does.
  Ref<Object> clearCheck;
  /// The number of the hero that clearing this sub-level gives, 0 for none.
  int bonusChrNumber = 0;
  /// The bonus hero's picture and its caption; either may be absent.
  Ref<Image> characterList;
  Ref<Object> subText;
  bool isBounsCharacterClear = false;
  /// The button's own face, shown while not cleared.
  Ref<Image> image;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Shows the face of the button's state.
  void CheckBtn();
  void SetBtn() { CheckBtn(); }

  /// The art of hero n: "hero_" and n - 1 in two digits, its portrait.
  static std::string HeroPortrait(int heroNumber);
};

}  // namespace ember
