#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"

namespace ember {

/// A tester's read-out of the guide: the stored step and content number, written every frame.
class TestProgress : public Behaviour<TestProgress> {
public:
  Ref<Label> pr;
  Ref<Label> num;

  void OnFrame() override;
};

}  // namespace ember
