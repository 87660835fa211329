#pragma once

#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace ember::lobby_ui {

/// The click every pressed control of the lobby makes first.
inline void ClickSound() { SoundManager::Instance().Instance_ClickSound(); }

/// Shows or hides a panel that the layout may have left out.
inline void Show(Ref<Object>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace ember::lobby_ui
