#include "Probe.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvents.h"
#include "platform/Viewport.h"

namespace ember::playtest {
namespace {

bool OnScreen(const Object& object) {
  const auto rect = RectTransform::Of(const_cast<Object&>(object)).ScreenRect();
  const auto screen = platform::Viewport::kReferenceSize;
  return rect.width > 0 && rect.height > 0 && rect.x < screen.x && rect.y < screen.y && rect.x + rect.width > 0 &&
         rect.y + rect.height > 0;
}

std::vector<Label*> VisibleLabels(World& world) {
  std::vector<Label*> labels;
  for (Canvas* canvas : Canvas::InDrawOrder(world))
    for (Label* label : canvas->Owner().GetAllInChildren<Label>())
      if (label->IsActiveAndEnabled() && OnScreen(label->Owner()) && !label->VisibleText().empty())
        labels.push_back(label);
  return labels;
}

float Top(Object& object) { return RectTransform::Of(object).ScreenRect().y; }

}  // namespace

std::vector<std::string> Probe::Texts() const {
  auto labels = VisibleLabels(world_);
  std::stable_sort(labels.begin(), labels.end(), [](Label* a, Label* b) { return Top(a->Owner()) < Top(b->Owner()); });
  std::vector<std::string> texts;
  for (Label* label : labels) texts.push_back(label->VisibleText());
  return texts;
}

std::vector<Probe::Control> Probe::Controls() const {
  std::vector<Control> controls;
  for (Canvas* canvas : Canvas::InDrawOrder(world_))
    for (Selectable* selectable : canvas->Owner().GetAllInChildren<Selectable>()) {
      if (!selectable->IsActiveAndEnabled() || !OnScreen(selectable->Owner())) continue;
      Object& object = selectable->Owner();
      controls.push_back(
          {&object, object.Name(), RectTransform::Of(object).ScreenCenter(), selectable->IsInteractable()});
    }
  std::stable_sort(controls.begin(), controls.end(),
                   [](const Control& a, const Control& b) { return a.center.y < b.center.y; });
  return controls;
}

bool Probe::FindControl(const std::string& what, bool byText, Control& found) const {
  for (const Control& control : Controls()) {
    if (!byText && control.name == what) {
      found = control;
      return true;
    }
    if (byText)
      for (Label* label : control.object->GetAllInChildren<Label>())
        if (label->VisibleText() == what) {
          found = control;
          return true;
        }
  }
  return false;
}

bool Probe::ShowsText(const std::string& text) const {
  for (const std::string& shown : Texts())
    if (shown.find(text) != std::string::npos) return true;
  return false;
}

bool Probe::ShowsObjectOrScene(const std::string& name) const {
  if (world_.ActiveSceneName() == name) return true;
  return world_.Find(name) != nullptr;
}

std::string Probe::WhyNotPressable(const Control& control) const {
  if (!control.interactable) return "it is disabled";
  UiEvents* events = UiEvents::Current();
  if (!events) return "there is no input";
  const auto reach = events->ReachAt(control.center);
  if (reach.pressObject == control.object) return {};
  if (reach.hit) return "it is covered by " + reach.hit->Name();
  return "nothing answers a tap there";
}

}  // namespace ember::playtest
