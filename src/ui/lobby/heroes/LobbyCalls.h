#pragma once

#include <string>

#include "net/ApiCallData.h"

namespace ember {

class Component;
class BackButton;

/// What every lobby screen of the heroes' side does the same way: the click sound, the back key, the
/// tutorial's step, and sending the shared request from the screen that asks.
namespace lobby {

void ClickSound();
/// The root's back key, or nullptr before the root exists.
BackButton* Back();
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
