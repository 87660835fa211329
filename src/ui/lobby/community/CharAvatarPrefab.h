#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ember {

/// One hero of the other player's attack team in the simpler record pop-up: portrait, grade frame and level.
class CharAvatarPrefab : public Behaviour<CharAvatarPrefab> {
public:
  Ref<Image> charImg, frameImg;
  Ref<Label> levelTxt;

  void OnClick_Avatar() {}
};

}  // namespace ember
