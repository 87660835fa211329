#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Targets for trying a guide mask's buttons by hand: each writes which one was pressed to the debug log.
class MaskClick : public Behaviour<MaskClick> {
public:
  void ClickButtonTest1();
  void ClickButtonTest2();
  void ClickButtonTest3();
};

}  // namespace ember
