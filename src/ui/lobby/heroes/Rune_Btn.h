#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace ember {

class UI_RunePanel;

/// One rune of the tree: its number, floor and column, the passive key it grants, and whether it is the
/// chosen rune of its floor or may be chosen now.
class Rune_Btn : public Behaviour<Rune_Btn> {
public:
  Ref<UI_RunePanel> panel;
  Ref<Object> check;
  Ref<Image> rune;
  std::string litSprite, offSprite;
  int runeNum = 0;
  int floorNum = 0;
  int columnNum = 0;
  int keyNum = 1;
  bool isActive = false;
  bool isCanActive = false;

  /// The look follows the state: chosen and open runes lit, the rest dimmed.
  void ShowState();
  void Click();
};

}  // namespace ember
