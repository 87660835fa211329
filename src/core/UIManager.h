#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "net/ReplyScreens.h"

namespace ember {

/// The registry of the current scene's screens, filled by the scene controllers. A screen whose scene has been
/// unloaded reads as absent, so a late reply never reaches a destroyed screen.
class UIManager : public Behaviour<UIManager>, public ScreenDirectory {
public:
  enum class Slot {
    Lobby,
    Shop,
    TroopSetting,
    Employ,
    Purchase,
    Tutorial,
    Profile,
    Mail,
    Ranking,
    Settings,
    Event,
    Achieve,
    Relic,
    Rune,
    Battle,
    Count
  };

  /// Registers the component that serves a slot; it must implement that slot's interface.
  void Register(Slot slot, Component& screen) { screens_[static_cast<size_t>(slot)] = Ref<Component>(screen); }
  void Clear(Slot slot) { screens_[static_cast<size_t>(slot)].Reset(); }

  LobbyHooks* Lobby() override { return As<LobbyHooks>(Slot::Lobby); }
  ShopScreen* Shop() override { return As<ShopScreen>(Slot::Shop); }
  TroopSettingScreen* TroopSetting() override { return As<TroopSettingScreen>(Slot::TroopSetting); }
  EmployScreen* Employ() override { return As<EmployScreen>(Slot::Employ); }
  PurchaseScreen* Purchase() override { return As<PurchaseScreen>(Slot::Purchase); }
  TutorialScreen* Tutorial() override { return As<TutorialScreen>(Slot::Tutorial); }
  ProfileScreen* Profile() override { return As<ProfileScreen>(Slot::Profile); }
  MailScreen* Mail() override { return As<MailScreen>(Slot::Mail); }
  RankingScreen* Ranking() override { return As<RankingScreen>(Slot::Ranking); }
  SettingsScreen* Settings() override { return As<SettingsScreen>(Slot::Settings); }
  EventPopup* Event() override { return As<EventPopup>(Slot::Event); }
  AchieveScreen* Achieve() override { return As<AchieveScreen>(Slot::Achieve); }
  RelicScreen* Relic() override { return As<RelicScreen>(Slot::Relic); }
  RuneScreen* Rune() override { return As<RuneScreen>(Slot::Rune); }
  BattleHooks* Battle() override { return As<BattleHooks>(Slot::Battle); }

private:
  template <class Interface>
  Interface* As(Slot slot) const {
    return dynamic_cast<Interface*>(screens_[static_cast<size_t>(slot)].Get());
  }
  Ref<Component> screens_[static_cast<size_t>(Slot::Count)];
};

}  // namespace ember
