#include "Probe.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace ember::playtest {

std::vector<std::string> Probe::Texts() const {
  auto texts = ui_.VisibleTexts();
  std::stable_sort(texts.begin(), texts.end(),
                   [](const UiProbe::Text& a, const UiProbe::Text& b) { return a.rect.y < b.rect.y; });
  std::vector<std::string> shown;
  for (auto& text : texts) shown.push_back(text.text);
  return shown;
}

std::vector<Probe::Control> Probe::Controls() const {
  std::vector<Control> controls;
  for (const auto& control : ui_.Controls())
    controls.push_back({control.object,
                        control.name,
                        control.path,
                        {control.rect.x + control.rect.width / 2, control.rect.y + control.rect.height / 2},
                        control.interactable});
  std::stable_sort(controls.begin(), controls.end(),
                   [](const Control& a, const Control& b) { return a.center.y < b.center.y; });
  return controls;
}

bool Probe::FindControl(const std::string& what, bool byText, Control& found) const {
  for (const Control& control : Controls()) {
    // A name with a "/" is the end of a path: "Ranking/Button" is the button under the object "Ranking"; one that
    // ends in "/*" is the first control under that path, for controls named in play.
    const bool byPath = !byText && what.find('/') != std::string::npos;
    const bool anyChild = byPath && what.ends_with("/*");
    const std::string under = anyChild ? "/" + what.substr(0, what.size() - 2) + "/" + control.name : "";
    bool match = !byText && (anyChild ? ("/" + control.path).ends_with(under)
                             : byPath ? ("/" + control.path).ends_with("/" + what)
                                      : control.name == what);
    if (byText)
      for (Label* label : control.object->GetAllInChildren<Label>()) match = match || label->VisibleText() == what;
    if (match) {
      found = control;
      return true;
    }
  }
  return false;
}

bool Probe::ShowsObjectOrScene(const std::string& name) const {
  return world_.ActiveSceneName() == name || world_.Find(name) != nullptr;
}

std::string Probe::WhyNotPressable(const Control& control) const {
  const auto check = ui_.CanTap(control.path);
  switch (check.verdict) {
    case UiProbe::Verdict::Ok: return {};
    case UiProbe::Verdict::Covered: return "it is covered by " + check.detail;
    default: return std::string("it is ") + UiProbe::VerdictName(check.verdict);
  }
}

}  // namespace ember::playtest
