#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ember {

/// One hero of the shop's list: portrait, name and price; pressing it opens the purchase pop-up.
class Character_Btn : public Behaviour<Character_Btn> {
public:
  std::string chrNum;
  std::string objName;
  Ref<Label> chrName, price;
  Ref<Image> image, frame;
  Ref<Object> stars[4];
  std::function<void(Character_Btn&)> onClick;

  void Click() {
    if (onClick) onClick(*this);
  }
};

}  // namespace ember
