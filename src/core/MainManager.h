#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientTables.h"
#include "core/PersistentSingleton.h"
#include "net/ApiServices.h"
#include "net/ReplyScreens.h"

namespace ember {

class ApiTransport;
class BackButton;
class CallApiManager;
class DataScene;
class FadeManager;
class LanguageManager;
class LevelMiniGame;
class LevelTitle;
class PopAlert;
class PopDownLoad;
class PopLoading;
class PopServer;
class PopError;
class PopupServerError;
class PushService;
class RewardedAdManager;
class SceneLoadManager;
class UIManager;

/// The root of the app: the one object that lives from the title to the end of the run, through which every
/// part reaches the shared managers, the pop-ups, the game tables and the server's records of the login.
class MainManager : public PersistentSingleton<MainManager>, public StartupScreens {
public:
  /// A card of the recruit page.
  struct EmployCard {
    std::string charCode;
    bool isGained = false;
    bool isNew = false;
  };

  /// The app's own version text, compared with the server's.
  static inline std::string appVersion = "1.0.0";
  /// Whether the intro run's scenes exist; without them a new account goes straight to the lobby.
  static inline bool introAvailable = false;
  /// Replaces the platform's HTTP client for the server client, as tests do.
  static inline ApiTransport* transportOverride = nullptr;

  Ref<Object> childChildMainManager;
  Ref<UIManager> uiManager;
  Ref<SceneLoadManager> sceneLoadManager;
  Ref<FadeManager> fadeManager;
  Ref<LanguageManager> languageManager;
  Ref<DataScene> dataScene;
  Ref<CallApiManager> callApiManager;
  Ref<RewardedAdManager> rewardedAdManager;
  Ref<PushService> pushService;
  /// No scene has a mini-game, so this stays empty.
  Ref<LevelMiniGame> levelMiniGame;
  Ref<LevelTitle> levelTitle;
  Ref<PopLoading> popLoading;
  Ref<PopupServerError> popupServerError;
  Ref<PopDownLoad> popDownLoad;
  Ref<PopServer> popServer;
  Ref<PopAlert> popAlert;
  Ref<PopError> popError;
  Ref<BackButton> backButton;
  /// The team's stat holder, when the battle side has made one; set it with SetHolderDPS.
  TeamPassives* holderDPS = nullptr;
  void SetHolderDPS(TeamPassives* holder) {
    holderDPS = holder;
    apiServices_.team = holder;
  }

  std::shared_ptr<ClientTables> tables = std::make_shared<ClientTables>();
  int langIdx = 0;
  std::map<int, std::string> dicPopupErrorMsg;
  /// The error texts, one per language.
  std::vector<std::string> jErrorMsg;
  int iADGoldCooltime = 7200;
  int iADMeatCooltime = 7200;
  int clientStartChecker = 0;
  /// The first move, gem and level-up panel of a tutorial battle have already advanced the tutorial.
  bool ingameFirstTouch = false, ingameFirstPopup = false, ingameFirstGem = false;
  float saveSpeedUpValue = 0;
  bool bSelectedMissionClear = false;
  int employCount = 0;
  std::vector<EmployCard> employCharList = std::vector<EmployCard>(10);
  int lastGained = 0;

  DataContainer& dataContainer() { return tables->dataContainer; }
  ServerRecords& records() { return tables->records; }

  /// Builds the child managers once per run: the screen registry, scene loader, fade, scene names and the
  /// server client, wired to the tables and the pop-ups.
  void InitMainManager();
  /// Speaks `langNum` from now on: it is saved for the next start, and every screen made so far, the root's
  /// pop-ups among them, is rewritten in it.
  void ChangeLanguage(int langNum);
  /// The error text of every server code, in one language.
  void SetErrorMsgList(int language);
  void ResetEmployCards();
  /// Reads the error texts and starts the server status check: the login chain begins.
  void StartLoginChain();

  /// Type 2 shows ("1") or hides (anything else) the spinner; other types do nothing.
  void PopupAlert(int iType, const std::string& sTxt);
  /// The older error path, which the server client does not take: a busy server is asked again up to six
  /// times; a code the error table knows only hides the spinner; any other shows the older error pop-up.
  void PopupError(int code);

  // The pop-ups and the title, as the server client sees them.
  void ShowSpinner(bool shown) override;
  void ErrorPopup(int code) override;
  void ShowUpdatePopup(const std::string& lastVersion, const std::string& appVersion) override;
  void HideUpdatePopup() override;
  void ShowMaintenancePopup() override;
  void LangCheck() override;

  // Time texts: "mm" and "ss" two-digit, hours and days not padded, division toward zero.
  static std::string GetStringFromSec(int seconds);
  static std::string GetStringFromSecToDay(int seconds);
  static std::string GetStringFromSec2(int seconds);
  static std::string GetStringFromSecMS(int seconds);
  static std::string GetStringFromMinute(int minutes, int type);

  void OnCreate() override;

private:
  void BuildPopups();
  void LoadContent();
  ApiServices apiServices_;
  std::shared_ptr<ApiTransport> transport_;
  std::shared_ptr<TeamPassives> holderPassives_;
};

}  // namespace ember
