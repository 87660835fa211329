/*
 * Answers what is on screen by asking the UI probe afresh on each call, so nothing is remembered
 * between frames. Controls reduces each rectangle to its centre and sorts the list; FindControl
 * searches that list, and ShowsObjectOrScene builds on FindControl. A found control carries a bare
 * object pointer, so it should be used before the world moves on.
 */
#include "Probe.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace ember::playtest {

std::vector<std::string> Probe::Texts() const {
  auto texts = ui_.VisibleTexts();
  // The sort is stable: texts at the same height keep the order in which the probe gave them.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const UiProbe::Text& a, const UiProbe::Text& b) { return a.rect.y < b.rect.y; });
  std::vector<std::string> shown;
  shown.reserve(texts.size());
  for (auto& text : texts) shown.push_back(std::move(text.text));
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
  // The first match wins, so of several controls with one name the topmost is taken.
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

bool Probe::Reads(const std::string& under, const std::string& text) const {
  // Slashes on both sides keep to whole names: "Gold" fits "Top/Gold/Value" but not
  // "Top/GoldBar/Value".
  const std::string inside = "/" + under + "/";
  for (const UiProbe::Text& shown : ui_.VisibleTexts())
    if (shown.text == text && ("/" + shown.path).find(inside) != std::string::npos) return true;
  return false;
}

bool Probe::ShowsObjectOrScene(const std::string& name) const {
  if (world_.ActiveSceneName() == name || world_.Find(name) != nullptr) return true;
  // "Formation_2/Checker": an object under a visible control, such as the mark on the chosen one of a row.
  const size_t slash = name.find('/');
  // Cut at the first slash, so the control is given by its plain name and the rest is looked up
  // beneath it.
  Control control;
  if (slash == std::string::npos || !FindControl(name.substr(0, slash), false, control)) return false;
  const Object* under = control.object->Find(name.substr(slash + 1));
  // An object that exists but is switched off, itself or through a parent, counts as not shown.
  return under && under->ActiveInHierarchy();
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
