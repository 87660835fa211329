#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/LanguageData.h"
#include "engine/scene/Component.h"

namespace ember {

class LanguageManager;

/// The base of the text components: at creation it joins the language manager, on its first frame and at every
/// change of language it writes its texts. The base writes text i of its table into label i.
class LanguageBase : public Component {
public:
  /// Where the language manager is found; the root sets it when it builds its child managers.
  static inline std::function<LanguageManager*()> findManager;

  LanguageData languageData;
  /// The labels' texts, as the base writes them.
  std::vector<std::string> textList;

  const LanguageData& GetLangData() const { return languageData; }
  virtual void SetTexts();

  void OnCreate() override;
  void OnFirstFrame() override { SetTexts(); }
};

/// A text component of its own kind T.
template <class T>
class LanguageComponent : public LanguageBase {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

/// Plain labels; screens also use it to look texts up.
class Language_UI : public LanguageComponent<Language_UI> {};

/// Text `findKey` (counted from 1), cut before its first "@" and trimmed.
class LanguageFindKey : public Behaviour<LanguageFindKey> {
public:
  LanguageData langData;
  int findKey = 1;

  std::string OnLanguageFindKey() const;
};

}  // namespace ember
