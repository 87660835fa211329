#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Loads scenes by build index: 0 logo, 1 title, 2 lobby, 3 battle, 4 and 5 the intro maps, 6 to 15 the stage
/// maps, 17 the infinite and opponent map, 18 the cow map.
class SceneLoadManager : public Behaviour<SceneLoadManager> {
public:
  static constexpr int kLogo = 0, kTitle = 1, kLobby = 2, kBattle = 3, kIntroMap = 5;

  /// Replaces every open scene with this one, at the end of the frame.
  void LoadScene(int indexScene);
  /// Adds a scene to the open ones, at the end of the frame.
  void AddScene(int indexScene);
  void Load_Title() { LoadScene(kTitle); }
  void Load_Main() { LoadScene(kLobby); }
  /// A hook for a download step between scenes; there is nothing to download.
  void SceneLoad_DownLoad() {}
};

}  // namespace ember
