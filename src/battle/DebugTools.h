#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/World.h"

namespace ember {

class Label;
class Level;

/// A tester's overlay: the frame rate, and two cheats, to clear the stage and to gain a level. The battle
/// scene builds it switched off, and nothing a player presses reaches it.
class ShowFPS : public Behaviour<ShowFPS> {
public:
  float deltaTime = 0;  // smoothed frame time
  bool showFPS = true;
  bool showDevTool = false;
  Ref<Object> devToolCanvas;
  Ref<Level> gameManager_Lvl;
  Ref<Label> fpsLabel;

  void OnFrame() override;
  /// The frame rate as the overlay shows it: "60 fps".
  std::string Text() const;
  void OnClick_Mission();
  void OnClick_LevelUp();
};

/// A dummy target for the range tester: shows its marker when hit.
class DebugginMon : public Behaviour<DebugginMon> {
public:
  Ref<Object> square;
  void TakeDamage() {
    if (square) square->SetActive(true);
  }
};

/// A box-shaped range tester: every frame it marks each dummy inside the box at its centre object.
class DebuggingRange : public Behaviour<DebuggingRange> {
public:
  glm::vec2 vector2{1, 1};
  Ref<Object> swordObject;
  Ref<Object> center;
  float rangeAttack = 1;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace ember
