/*
 * Builds the root's pop-ups and child managers, wires the server client to the tables and screens,
 * and answers that client's requests to show or hide pop-ups. Creation makes only the pop-ups;
 * InitMainManager adds the managers and loads the content, and must have run before the login
 * chain can start. The pop-ups, tables and managers stay with the root, so scenes share one set.
 * The time formatters at the end keep no state.
 */
#include "core/MainManager.h"

#include <ctime>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/BackButton.h"
#include "core/DataScene.h"
#include "core/FadeManager.h"
#include "core/HolderPassives.h"
#include "core/LevelTitle.h"
#include "core/Popups.h"
#include "core/PushService.h"
#include "core/RewardedAdManager.h"
#include "core/SceneLoadManager.h"
#include "core/UIManager.h"
#include "data/ContentFiles.h"
#include "data/DataFileError.h"
#include "data/LanguageBase.h"
#include "data/LanguageManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "net/CallApiManager.h"
#include "net/PlatformTransport.h"
#include "net/ResultPolicy.h"
#include "net/SecureCode.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace ember {

namespace {

/// How often the older error path asks a busy server again before it shows the error.
constexpr int kBusyRetries = 6;

/// The server result codes that the error texts cover.
std::vector<int> ServerCodes() {
  std::vector<int> codes = {-1,     -20101, -20102, -20303, -30101, -30102, -30601,
                            -30602, -30701, -30703, -30901, -30902, -39999, -40300};
  // Counts downward with both ends included, so (-10001, -10003) adds three codes. `from` must be
  // the larger number, or nothing is added.
  auto range = [&](int from, int to) {
    for (int code = from; code >= to; --code) codes.push_back(code);
  };
  range(-10001, -10003);
  range(-10102, -10105);
  range(-10501, -10505);
  range(-10701, -10707);
  range(-30801, -30807);
  range(-40101, -40105);
  // This range and the one before it leave out -40106, so the table gets no text for that code.
  range(-40107, -40129);
  range(-50101, -50111);
  range(-50901, -50904);
  range(-60101, -60105);
  return codes;
}

/// The device's local wall clock, as seconds since 1970 of that clock.
int64_t LocalWallSeconds(const platform::Clock* clock) {
  // Adding the zone's offset makes the sum read as local time when it is taken for UTC: at UTC+9
  // it is 32400 seconds ahead of `now`. A null clock falls back to the system's.
  const std::time_t now = std::chrono::system_clock::to_time_t(clock ? clock->Now() : std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int64_t>(now) + local.tm_gmtoff;
}

// A missing settings service, an absent key and an empty value all give the fallback, so an empty
// setting cannot blank out a default.
std::string Setting(std::string_view key, std::string_view fallback) {
  const platform::Settings* settings = Services::Get().settings;
  if (!settings) return std::string(fallback);
  std::optional<std::string> value = settings->Find(key);
  return value && !value->empty() ? *value : std::string(fallback);
}

}  // namespace

void MainManager::OnCreate() {
  if (platform::Preferences* store = Services::Get().preferences) langIdx = store->GetInt(prefs::kLanguage);
  SetCurrentLanguage(langIdx);
  ResetEmployCards();
  BuildPopups();
}

// Runs from both OnCreate and InitMainManager, so it looks for each object by name and reuses its
// component; a second pass adds no duplicates. It also hides the spinner and most pop-ups again.
// The server error object stays active, since ErrorPopup calls its component and does not switch
// the object on.
void MainManager::BuildPopups() {
  Object& root = Owner();
  auto child = [&](const char* name) -> Object& {
    Object* found = root.Find(name);
    return found ? *found : root.Child(name);
  };
  Object& fatal = child("PopupServerError");
  popupServerError = fatal.Get<PopupServerError>() ? fatal.Get<PopupServerError>() : &fatal.Add<PopupServerError>();
  fatal.SetActive(true);
  popupServerError->InitUI_Popup();
  Object& spinner = child("PopLoading");
  popLoading = spinner.Get<PopLoading>() ? spinner.Get<PopLoading>() : &spinner.Add<PopLoading>();
  spinner.SetActive(false);
  Object& update = child("PopDownLoad");
  popDownLoad = update.Get<PopDownLoad>() ? update.Get<PopDownLoad>() : &update.Add<PopDownLoad>();
  update.SetActive(false);
  Object& back = child("BackButton");
  backButton = back.Get<BackButton>() ? back.Get<BackButton>() : &back.Add<BackButton>();
  Object& alert = child("PopAlert");
  popAlert = alert.Get<PopAlert>() ? alert.Get<PopAlert>() : &alert.Add<PopAlert>();
  alert.SetActive(false);
  Object& error = child("PopError");
  popError = error.Get<PopError>() ? error.Get<PopError>() : &error.Add<PopError>();
  error.SetActive(false);
  Object& maintenance = child("PopServer");
  popServer = maintenance.Get<PopServer>() ? maintenance.Get<PopServer>() : &maintenance.Add<PopServer>();
  maintenance.SetActive(false);
}

void MainManager::InitMainManager() {
  // The pop-ups must exist before LoadContent, which writes their texts through these references
  // without checking them.
  BuildPopups();
  Object& child = Owner().Child("ChildMainManager");
  // Set before any manager is added, as this is what callers test to decide whether to build them.
  childChildMainManager = &child;
  uiManager = &child.Add<UIManager>();
  sceneLoadManager = &child.Add<SceneLoadManager>();
  fadeManager = &child.Add<FadeManager>();
  languageManager = &child.Add<LanguageManager>();
  // Text components made before the title's controller still find the manager: it is built on first need.
  LanguageBase::findManager = [] {
    MainManager& root = MainManager::Instance();
    if (!root.childChildMainManager) root.InitMainManager();
    return root.languageManager.Get();
  };
  dataScene = &child.Add<DataScene>();
  rewardedAdManager = &child.Add<RewardedAdManager>();
  pushService = &child.Add<PushService>();
  CallApiManager& api = child.Add<CallApiManager>();
  // The team's stat sheets live with the child managers, so they outlast every scene.
  HolderDPS& holder = child.Child("HolderDPS").Add<HolderDPS>();
  holder.FillCatalogue();
  holderPassives_ = std::make_shared<HolderPassives>(holder);
  callApiManager = &api;
  LoadContent();

  ClientTables& t = *tables;
  Services& services = Services::Get();
  apiServices_.preferences = services.preferences;
  // These pointers lead into the object that `tables` holds, so the server client and the rest of
  // the game work on the same data. Replacing `tables` after this point would leave the client
  // with the old addresses.
  apiServices_.records = &t.records;
  apiServices_.data = &t.dataContainer;
  apiServices_.weapons = &t.weaponContainer;
  apiServices_.charms = &t.charmContainer;
  apiServices_.relics = &t.relicContainer;
  apiServices_.shop = &t.shopContainer;
  apiServices_.images = &t.imageContainer;
  // A holder that was set earlier is kept; otherwise the root's own is used. Going through
  // SetHolderDPS also gives it to the server client.
  SetHolderDPS(holderDPS ? holderDPS : holderPassives_.get());
  apiServices_.startup = this;
  apiServices_.screens = &*uiManager;
  const platform::Clock* clock = services.wallClock;
  apiServices_.localWallSeconds = [clock] { return LocalWallSeconds(clock); };
  // The override wins over the platform's HTTP service, and `transport_` owns the wrapper because
  // the services keep only a raw pointer.
  if (transportOverride) {
    apiServices_.transport = transportOverride;
  } else if (services.http) {
    transport_ = std::make_shared<PlatformTransport>(*services.http);
    apiServices_.transport = transport_.get();
  }
  api.services = &apiServices_;
  // The address comes from the services first, then from the settings, and last from the client's
  // own default.
  api.aipUrl = services.serverAddress.empty() ? Setting("server.base_address", api.aipUrl) : services.serverAddress;
  api.sVer = appVersion;
  // The pass phrases are settings; without them the secure code is simply not kept.
  api.decryptPhrase = Setting("cipher.decrypt_pass_phrase", "");
  api.encryptPhrase = Setting("cipher.encrypt_pass_phrase", "");
  // The reference is checked on each call, so once the client is gone the result is an empty
  // string. The phrases are read at call time, not copied here.
  apiServices_.recipherSecureCode = [client = Ref<CallApiManager>(api)](const std::string& code) {
    return client ? RecipherSecureCode(code, client->decryptPhrase, client->encryptPhrase) : std::string();
  };
  popDownLoad->storeLink = Setting("store.link", "");
}

// Without a file service the tables stay as they are. The first DataFileError ends the whole
// sequence: if the skills fail, the images are already loaded, but the weapons and everything
// after them are not. The error is only logged, and start-up goes on.
void MainManager::LoadContent() {
  const platform::Files* assets = Services::Get().files;
  if (!assets) return;
  ContentFiles files(assets->Assets());
  ClientTables& t = *tables;
  try {
    files.LoadImages(t.imageContainer);
    files.LoadSkills(t.skillContainer);
    files.LoadWeapons(t.weaponContainer);
    files.LoadCharms(t.charmContainer);
    files.LoadRelics(t.relicContainer);
    files.LoadHeroNames(t.dataContainer);
    popupServerError->langData = files.Texts("fatal_popup.json");
    popError->langData = files.Texts("error_popup.json");
    const LanguageData captions = files.Texts("alert_popup.json");
    popAlert->captions = captions;
    // Cleared first, so loading again does not append a second set of six captions.
    popAlert->sArr.clear();
    for (int i = 0; i < 6; ++i) popAlert->sArr.push_back(captions.GetText(i));
    popAlert->ApplyCaptions();
  } catch (const DataFileError& error) {
    platform::Log::Error("{}", error.what());
  }
}

void MainManager::StartLoginChain() {
  jErrorMsg.clear();
  if (const platform::Files* assets = Services::Get().files) {
    std::optional<std::string> text = platform::Files::Read(assets->Asset("text/returnValue.json"));
    // With exceptions turned off, malformed text gives a discarded value that is not an object, so
    // it ends in the same log line as a missing file.
    nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (json.is_object() && json.contains("result") && json["result"].is_array()) {
      for (const nlohmann::json& row : json["result"]) {
        // A row without a text value still adds an empty string, because a row's position is the
        // language index.
        jErrorMsg.push_back(row.is_object() && row.value("value", nlohmann::json()).is_string()
                                ? row["value"].get<std::string>()
                                : std::string());
      }
    } else {
      platform::Log::Error("text/returnValue.json: expected an object with the list \"result\"");
    }
  }
  SetErrorMsgList(langIdx);
  Start(callApiManager->CheckServer());
}

void MainManager::ChangeLanguage(int langNum) {
  langIdx = langNum;
  SetCurrentLanguage(langNum);
  if (platform::Preferences* store = Services::Get().preferences) store->SetInt(prefs::kLanguage, langNum);
  if (languageManager) languageManager->ChangeLanguage();
  platform::Log::Debug("{}", langNum == 1 ? "English" : "한국어");
}

// Every code gets the same text. A language past the end takes the last one: with two texts,
// language 5 uses index 1. With no texts loaded the entries are empty, which PopupError treats as
// unknown codes. A negative language changes nothing.
void MainManager::SetErrorMsgList(int language) {
  if (language < 0) return;
  const std::string text =
      jErrorMsg.empty() ? std::string() : jErrorMsg[std::min<size_t>(language, jErrorMsg.size() - 1)];
  dicPopupErrorMsg.clear();
  for (int code : ServerCodes()) dicPopupErrorMsg[code] = text;
  iADGoldCooltime = iADMeatCooltime = 7200;
}

void MainManager::ResetEmployCards() {
  employCount = lastGained = 0;
  for (EmployCard& card : employCharList) card = EmployCard{};
}

void MainManager::PopupAlert(int iType, const std::string& sTxt) {
  if (iType == 2) ShowSpinner(sTxt == "1");
}

void MainManager::PopupError(int code) {
  CallApiManager& api = *callApiManager;
  if (code == api::kServerBusy) {
    // This method does not raise the counter itself. Once the limit is reached it sets it back to
    // zero, so a later busy reply gets its retries again, and goes on to the pop-up without
    // looking in the error table.
    if (api.iReConnectTry < kBusyRetries) {
      ShowSpinner(true);
      api.ReConnectServer();
      return;
    }
    api.iReConnectTry = 0;
  } else if (const auto found = dicPopupErrorMsg.find(code);
             found != dicPopupErrorMsg.end() && !found->second.empty()) {
    ShowSpinner(false);
    return;
  }
  ShowSpinner(false);
  api.sErrorMsg = std::to_string(code);
  if (!popError) return;
  popError->Owner().SetActive(false);  // shown again, so that it reads the new code
  popError->Owner().SetActive(true);
}

void MainManager::ShowSpinner(bool shown) {
  if (popLoading) popLoading->Owner().SetActive(shown);
}

void MainManager::ErrorPopup(int code) {
  if (popupServerError) popupServerError->ShowPopup(code);
}

void MainManager::ShowUpdatePopup(const std::string& lastVersion, const std::string& appVersion) {
  if (!popDownLoad) return;
  popDownLoad->Owner().SetActive(true);
  popDownLoad->RefreshVerValue(lastVersion, appVersion);
}

void MainManager::HideUpdatePopup() {
  if (popDownLoad) popDownLoad->Owner().SetActive(false);
}

void MainManager::ShowMaintenancePopup() {
  if (popServer) popServer->Owner().SetActive(true);
}

void MainManager::LangCheck() {
  // Without a title scene the call does nothing, and no scene is loaded.
  if (levelTitle) levelTitle->LangCheck();
}

// 3725 gives "1:02:05".
std::string MainManager::GetStringFromSec(int s) {
  return fmt::format("{}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string MainManager::GetStringFromSecToDay(int s) {
  // 86399 still reads "23:59:59", while 90061 leaves a rest of 3661 and reads "1Day 1:01:01".
  if (s > 86399 || s < -86399) {
    const int rest = s % 86400;
    return fmt::format("{}Day {}:{:02}:{:02}", s / 86400, rest / 3600, rest % 3600 / 60, rest % 60);
  }
  return GetStringFromSec(s);
}

// The seconds are dropped, not rounded: 3725 gives "1:02:00".
std::string MainManager::GetStringFromSec2(int s) { return fmt::format("{}:{:02}:00", s / 3600, s % 3600 / 60); }

// Minutes run past 59 because there is no hour part: 3725 gives "62:05".
std::string MainManager::GetStringFromSecMS(int s) { return fmt::format("{}:{:02}", s / 60, s % 60); }

std::string MainManager::GetStringFromMinute(int m, int type) {
  // Hours are padded here, unlike in the other formats: 125 gives "02H 05M". Types other than 1
  // give an empty string.
  return type == 1 ? fmt::format("{:02}H {:02}M", m / 60, m % 60) : std::string();
}

}  // namespace ember
