#pragma once

#include <string>

#include "net/ApiCallData.h"
#include "ui/lobby/community/Lobby.h"

namespace ember {

class Component;
class BackButton;

/// What the heroes' screens add to the lobby's shared calls (the click sound and the back key come from
/// there): the tutorial's step, and sending the shared request from the screen that asks.
namespace lobby {

/// The tutorial advances when its stored step is `step`.
void TutorialCallAt(int step);
void TutorialCall();
/// The shared request record; fill it, then Send.
api::ApiCallData& Request();
void Send(Component& from);
/// The lobby controller's numbered message, when the lobby is there.
void ShowMessage(int number);
void NoTouch(bool blocked);
void ResetGold();

}  // namespace lobby
}  // namespace ember
