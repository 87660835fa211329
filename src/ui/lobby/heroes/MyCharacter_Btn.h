#pragma once

#include <functional>
#include <string>

#include "data/GameRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ember {

/// A hero's button on the troop screen: a team slot or an owned hero, with portrait, tier frame and stars,
/// level and the mark that an upgrade is ready.
class MyCharacter_Btn : public Behaviour<MyCharacter_Btn> {
public:
  /// The record's sequence number on team and owned buttons; 0 on an empty slot.
  int chrNum = 0;
  Ref<Image> image, frame;
  Ref<Label> chrName, chrLevelTxt;
  Ref<Object> nowChrCountImg;
  Ref<Object> stars[4];
  int chrLevel = 0;
  int nowChrCount = 0;
  CharacterInfo characterInfo;
  std::function<void(MyCharacter_Btn&)> onClick;

  void Click() {
    if (onClick) onClick(*this);
  }
  /// Frame and stars by the row's tier "1" to "4"; any other tier leaves them as they are.
  void ShowTier(const std::string tierFrames[4]);
};

}  // namespace ember
