#pragma once

#include <string>
#include <vector>

#include "data/UmulData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/ReplyRecords.h"

namespace ember {

class UI_UmulPanel;

/// One relic cell of the grid, or one of the nine equip slots: the relic it shows, whether the player owns
/// it, its passive and its ten level lines.
class UmulObj : public Behaviour<UmulObj> {
public:
  enum class MainSlot { Empty = 0, MainSlot = 1 };

  Ref<UI_UmulPanel> panel;
  Ref<Image> umulBtn, umulIconBtn;
  Ref<Object> itemUpgradeIcon, itemLvText;
  Ref<Label> itemLevelText;
  MainSlot mainSlot = MainSlot::Empty;
  UmulData umulData;
  bool isUserGet = false;
  int itemOption_key = 0;
  float itemOption_value = 0;
  std::vector<std::string> allPassiveList;

  /// Copies a server row: the shown level is the server's upgrade count plus one.
  void SetUmulData(const api::UmulListInfo& row);
  void Set_PassiveList();
  void UmulBtnClick();
  int Level() const;
  int Count() const;
};

}  // namespace ember
