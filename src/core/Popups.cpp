/*
 * Fills the pop-ups' texts and handles their buttons. Each text is built into a member first and
 * then handed to its label if the layout has one. The older error, loading and alert pop-ups do
 * their work when enabled, so showing their object refreshes them, while the server-error and
 * update pop-ups are filled by a call.
 */
#include "core/Popups.h"

#include <fmt/format.h>

#include <charconv>

#include "core/MainManager.h"
#include "core/SoundManager.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "net/CallApiManager.h"
#include "net/ResultPolicy.h"
#include "platform/Links.h"

namespace ember {

void PopupServerError::InitUI_Popup() {
  shown = false;
  if (popUp) popUp->SetActive(false);
}

void PopupServerError::ShowPopup(int errorCode) {
  // A storage fault on the game's own server is the player's disk, which the player can free; on a shared
  // server it is the server's.
  const int text = errorCode != api::kStorageFault ? kUnreachable
                   : Services::Get().ownServer     ? kOwnDiskFull
                                                   : kServerDiskFull;
  message = fmt::format("{}\n({})", langData.GetText(text), errorCode);
  shown = true;
  if (messageLabel) messageLabel->SetText(message);
  if (popUp) popUp->SetActive(true);
}

void PopupServerError::Click_Close() {
  SoundManager::Instance().Instance_ClickSound();
  GetWorld().RequestQuit();
}

void PopError::OnEnable() {
  isErrorMsg10707 = false;
  // `Exists` is asked first because `Instance` would create a manager where there is none. On this
  // early return the pop-up keeps its former text and cannot be closed.
  if (!MainManager::Exists() || !MainManager::Instance().callApiManager) return;
  MainManager& mm = MainManager::Instance();
  const std::string& code = mm.callApiManager->sErrorMsg;
  int number = 0;
  // Text that does not start with a number leaves `number` at 0. A leading minus is read, so
  // "-10707" matches the closable code.
  std::from_chars(code.data(), code.data() + code.size(), number);
  const auto found = mm.dicPopupErrorMsg.find(number);
  // A code missing from the table and a code with an empty text both fall back to the pop-up's own
  // text 0.
  sMsg = found != mm.dicPopupErrorMsg.end() && !found->second.empty() ? found->second : langData.GetText(0);
  isErrorMsg10707 = number == kClosableCode;
  message = fmt::format("{}\n[Error Code:{}]", sMsg, code);
  if (msgTxt) msgTxt->SetText(message);
}

void PopError::ClickClose() {
  if (isErrorMsg10707) Owner().SetActive(false);
}

void PopLoading::OnEnable() {
  xPos = 0;
  InvokeRepeating("RotationIcon", 0, 0.02f, [ref = Ref<PopLoading>(this)] { ref->RotationIcon(); });
}

void PopLoading::RotationIcon() {
  // The angle falls by 200 degrees per second: a delta of 0.02 takes off 4 degrees.
  xPos -= 200.0f * GetWorld().GetTime().delta;
  rotation = xPos;
  if (Object* icon = Owner().Find("Icon")) icon->SetLocalRotation(rotation);
}

void PopAlert::ApplyCaptions() {
  // The title sits at index 5, so it needs a list of at least six entries; with a shorter one the
  // title stays as it was.
  if (sArr.size() > 5) title = sArr[5];
  if (!sArr.empty()) closeCaption = sArr[0];
  if (titleLabel) titleLabel->SetText(title);
  if (closeLabel) closeLabel->SetText(closeCaption);
}

void PopAlert::OnEnable() {
  // Without designers' captions, `sArr` and the captions taken from it stay as they are.
  if (!captions.lang.empty()) {
    sArr.clear();
    for (int i = 0; i < 6; ++i) sArr.push_back(captions.GetText(i));
    ApplyCaptions();
  }
  subject = info;
  if (subjectLabel) subjectLabel->SetText(subject);
}

void PopAlert::ClickClose() { Owner().SetActive(false); }

void PopDownLoad::RefreshVerValue(const std::string& lastVer, const std::string& apVer) {
  // Language 1 gets the English text and every other language the Korean one.
  msgTxt = CurrentLanguage() == 1 ? fmt::format("App version: {}\nLast version: {}", apVer, lastVer)
                                  : fmt::format("현재 버전: {}\n최신 버전: {}", apVer, lastVer);
  if (msgLabel) msgLabel->SetText(msgTxt);
}

void PopDownLoad::ClickDownload() {
  platform::Links* links = Services::Get().links;
  if (links && !storeLink.empty()) links->Open(storeLink);
}

void PopDownLoad::ClickContinue() {
  CallApiManager& api = *MainManager::Instance().callApiManager;
  api.CheckNowLoadingCount("ClickContinue");
  api.apiCallData.apiType = "LoginPlayer";
  Start(api.CallAPI());
}

}  // namespace ember
