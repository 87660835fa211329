#pragma once

#include <functional>
#include <string_view>

#include "core/UIManager.h"

namespace ember {

class BackButton;
class CallApiManager;
class Component;
class MainManager;

/// What the community screens reach in the root: the click sound, the back key, the server client and the
/// screen registry. Each is absent in a scene built without the root's managers, and the callers then go on
/// without it.
namespace lobby {

void ClickSound();
BackButton* Back();
/// The server client, or nullptr when the root has none.
CallApiManager* Client();
/// Registers a screen with the root's screen registry, so the reply handlers reach it.
void Register(UIManager::Slot slot, Component& screen);
/// Starts the server client on the shared record as it stands.
void SendShared();
/// A whole number as the server writes it; 0 for anything else.
int Number(std::string_view text);
float Decimal(std::string_view text);

}  // namespace lobby
}  // namespace ember
