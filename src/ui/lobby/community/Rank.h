#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ember {

class UI_Ranking;

/// One line of a ranking board: a listed player's place, portrait, name, level and progress. Pressing it asks
/// for that player's record.
class Rank : public Behaviour<Rank> {
public:
  int userSeq = 0;
  Ref<Label> rankTxt, nickName, levelTxt, totalStage, curStage, lifeTime;
  Ref<Image> profileImg;
  Ref<UI_Ranking> ranking;

  void Pressed();
};

}  // namespace ember
