#pragma once

#include "data/GameRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Label;

/// A tester's row that buys a lasting upgrade with rune points, on this device only: nothing reaches the
/// server.
class PlayerUpgradeUIElement : public Behaviour<PlayerUpgradeUIElement> {
public:
  PlayerPersistentUpgrades upgrade = PlayerPersistentUpgrades::HP;
  Ref<Label> upgradeName, level, price;

  void OnFirstFrame() override { UpdateElement(); }
  void UpdateElement();
  /// Buys one level when there is one to buy and the points to pay for it.
  void Upgrade();
};

/// A tester's line with the rune points.
class TestCoinsText : public Behaviour<TestCoinsText> {
public:
  Ref<Label> text;

  void OnFrame() override;
};

/// Marks a tester's character object; it does nothing.
class UI_TestChr : public Behaviour<UI_TestChr> {};

}  // namespace ember
