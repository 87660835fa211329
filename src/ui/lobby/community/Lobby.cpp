/*
 * Gives the community screens null-tolerant access to the root's managers and parses server
 * numbers. Exists is tested before Instance, so without the manager the getters return null and
 * the actions do nothing.
 */
#include "ui/lobby/community/Lobby.h"

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "core/SoundManager.h"
#include "data/PackedList.h"
#include "net/CallApiManager.h"

namespace ember::lobby {

void ClickSound() {
  if (SoundManager::Exists()) SoundManager::Instance().Instance_ClickSound();
}

BackButton* Back() { return MainManager::Exists() ? MainManager::Instance().backButton.Get() : nullptr; }

CallApiManager* Client() { return MainManager::Exists() ? MainManager::Instance().callApiManager.Get() : nullptr; }

void Register(UIManager::Slot slot, Component& screen) {
  if (!MainManager::Exists()) return;
  if (UIManager* registry = MainManager::Instance().uiManager.Get()) registry->Register(slot, screen);
}

void SendShared() {
  if (CallApiManager* client = Client()) client->Chain();
}

int Number(std::string_view text) { return packed::IsInt(text) ? packed::Int(text) : 0; }

// Nothing is checked beforehand as in Number: text that packed::Float rejects with an exception
// ends as 0.
float Decimal(std::string_view text) {
  try {
    return packed::Float(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace ember::lobby
