#pragma once

#include <vector>

#include "data/LanguageBase.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

/// Keeps every text component of every scene, so that a change of language rewrites all texts at once. Those
/// of scenes left behind drop out at the next change.
class LanguageManager : public Behaviour<LanguageManager> {
public:
  std::vector<Ref<LanguageBase>> langBaseList;

  void Register(LanguageBase& component) { langBaseList.emplace_back(&component); }
  void ChangeLanguage();
};

}  // namespace ember
