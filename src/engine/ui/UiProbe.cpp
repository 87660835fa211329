/*
 * Inspects the UI as it shows on screen: finds texts and controls, taps controls by name and lists
 * faults in their look. Walk lays out the canvases and visits their active objects with the part
 * of each that masks and screen leave visible; VisibleTexts, Controls and LookFaults filter those
 * visits. CanTap judges the controls that match a name, and Tap sends a press and a lift through
 * UiEvents at the point it found.
 */
#include "engine/ui/UiProbe.h"

#include <functional>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTheme.h"

namespace ember {
namespace {

// Joins the names from the root down, as in "Screen/Panel/Continue". Null gives an empty path,
// which Walk relies on for a canvas without a parent.
std::string PathOf(const Object* object) {
  std::string path;
  for (const Object* at = object; at; at = at->Parent()) path.insert(0, path.empty() ? at->Name() : at->Name() + "/");
  return path;
}

struct Visit {
  Object& object;
  std::string path;
  UiFrame frame;
  platform::Rect visible;  ///< the rectangle cut by the masks and the screen
};

// Walks what the canvases draw, in drawing order, with each object's visible part.
void Walk(const World& world, const std::function<void(const Visit&)>& visit) {
  const UiFrame screen = UiFrame::FullScreen();
  std::function<void(Object&, const std::string&, const UiFrame&, const platform::Rect&)> step =
      [&](Object& object, const std::string& above, const UiFrame& parent, const platform::Rect& clip) {
        if (!object.ActiveSelf() || object.IsPendingDestroy()) return;
        const UiFrame frame = object.Get<RectTransform>() ? object.Get<RectTransform>()->FrameIn(parent) : parent;
        const std::string path = above.empty() ? object.Name() : above + "/" + object.Name();
        visit({object, path, frame, Intersect(frame.Screen(), clip)});
        const bool clips = object.Get<Mask>() && object.Get<Mask>()->Enabled();
        // A mask cuts only the children; the object itself was visited with the clip from above
        // it.
        const platform::Rect inner = clips ? Intersect(frame.Screen(), clip) : clip;
        for (size_t i = 0; i < object.ChildCount(); ++i) {
          Object& child = object.ChildAt(i);
          // A child canvas is not entered from here: canvases are started by the loop below, with
          // the whole screen as their clip.
          if (!child.Get<Canvas>()) step(child, path, RectTransform::ChildrenFrame(object, frame), inner);
        }
      };
  for (Canvas* canvas : Canvas::InDrawOrder(world)) {
    canvas->Layout();
    step(canvas->Owner(), PathOf(canvas->Owner().Parent()), screen, screen.rect);
  }
}

bool Shows(const platform::Rect& rect) { return rect.width > 0.5f && rect.height > 0.5f; }

glm::vec2 Centre(const platform::Rect& rect) { return rect.Position() + rect.Size() * 0.5f; }

// Matches whole names at the end of a path: "Panel/Continue" fits "Screen/Panel/Continue", but
// "tinue" does not, since the character before it is no slash. The size test keeps that index from
// wrapping below zero.
bool Matches(const std::string& path, std::string_view name) {
  if (path == name) return true;
  return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

UiPressHandler* PressOf(Object& object) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (!component.Enabled() || component.IsPendingDestroy()) continue;
    if (auto* press = dynamic_cast<UiPressHandler*>(&component)) return press;
  }
  return nullptr;
}

}  // namespace

const char* UiProbe::VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Ok: return "ok";
    case Verdict::NotFound: return "not found";
    case Verdict::Hidden: return "hidden";
    case Verdict::Disabled: return "disabled";
    case Verdict::Covered: return "covered";
  }
  return "?";
}

std::vector<UiProbe::Text> UiProbe::VisibleTexts() const {
  std::vector<Text> texts;
  Walk(world_, [&](const Visit& at) {
    for (Label* label : at.object.GetAll<Label>()) {
      if (!label->Enabled() || label->color.a <= 0 || !Shows(at.visible)) continue;
      std::string text = label->VisibleText();
      if (!text.empty()) texts.push_back({at.path, std::move(text), at.visible});
    }
  });
  return texts;
}

// Returns the first match in drawing order. The search is case-sensitive, and an empty fragment
// matches the first visible text.
std::optional<UiProbe::Text> UiProbe::FindText(std::string_view fragment) const {
  for (Text& text : VisibleTexts())
    if (text.text.find(fragment) != std::string::npos) return std::move(text);
  return std::nullopt;
}

std::vector<UiProbe::Control> UiProbe::Controls() const {
  std::vector<Control> controls;
  UiEvents* events = UiEvents::Current();
  Walk(world_, [&](const Visit& at) {
    UiPressHandler* press = PressOf(at.object);
    if (!press || !Shows(at.visible)) return;
    Control control{at.object.Name(), at.path, at.visible, press->IsInteractable(), false, &at.object};
    const Object* hit = Canvas::RaycastAll(world_, Centre(at.visible));
    // Tested at the centre of the visible part, so a row half cut by a mask is judged by what
    // shows. With an event system the control must be the one a press there would find; without
    // one, it is enough that the hit object is the control or lies inside it.
    if (events) {
      control.reachable = events->ReachAt(Centre(at.visible)).pressObject == &at.object;
    } else {
      control.reachable = hit && (hit == &at.object || hit->IsChildOf(at.object));
    }
    controls.push_back(std::move(control));
  });
  return controls;
}

UiProbe::Check UiProbe::CanTap(std::string_view name) const {
  Check best;
  bool hiddenMatch = false;
  // Controls() leaves out inactive objects, so a match among those is looked for here, to tell
  // hidden from not found.
  for (Canvas* canvas : Canvas::InDrawOrder(world_))
    for (UiPressHandler* press : canvas->Owner().GetAllInChildren<UiPressHandler>(true))
      if (auto* component = dynamic_cast<Component*>(press))
        if (Matches(PathOf(&component->Owner()), name) && !component->Owner().ActiveInHierarchy()) hiddenMatch = true;
  for (const Control& control : Controls()) {
    if (!Matches(control.path, name)) continue;
    Check check;
    check.point = Centre(control.rect);
    check.control = control.object;
    if (!control.interactable) {
      check.verdict = Verdict::Disabled;
    } else if (!control.reachable) {
      check.verdict = Verdict::Covered;
      check.detail = PathOf(Canvas::RaycastAll(world_, check.point));
    } else {
      check.verdict = Verdict::Ok;
      return check;
    }
    // The first tappable match returns at once, so a failure is reported only when no match can be
    // tapped, and then the first one found.
    if (best.verdict == Verdict::NotFound) best = check;
  }
  if (best.verdict == Verdict::NotFound && hiddenMatch) best.verdict = Verdict::Hidden;
  return best;
}

UiProbe::Check UiProbe::Tap(UiEvents& events, std::string_view name) const {
  Check check = CanTap(name);
  if (!check) return check;
  // Any id but 0 makes UiEvents drop the pointer's state on the lift, and the mouse's own hover
  // stays as it was.
  constexpr int64_t kProbePointer = 99;
  events.Handle(platform::PointerEvent{platform::PointerEvent::Phase::Down, kProbePointer, check.point});
  events.Handle(platform::PointerEvent{platform::PointerEvent::Phase::Up, kProbePointer, check.point});
  return check;
}

std::vector<std::string> UiProbe::LookFaults() const {
  std::vector<std::string> faults;
  int goldButtons = 0;
  Walk(world_, [&](const Visit& at) {
    if (!Shows(at.visible)) return;
    if (UiPressHandler* press = PressOf(at.object); press && press->IsInteractable()) {
      // The full frame is measured and not the visible part, so a button half scrolled out of view
      // is not reported as too small.
      const platform::Rect rect = at.frame.Screen();
      if (rect.width < UiTheme::Space::kTouch - 0.5f || rect.height < UiTheme::Space::kTouch - 0.5f)
        faults.push_back(fmt::format("{}: a touch target of {:.0f} x {:.0f}", at.path, rect.width, rect.height));
      if (auto* image = at.object.Get<Image>(); image && image->sprite.starts_with(UiTheme::Art::kPrimaryButton))
        ++goldButtons;
    }
    for (Label* label : at.object.GetAll<Label>()) {
      // Labels with fitHeight are skipped, as they grow to their text. The others get one unit of
      // slack: in a height of 100, text of 101 passes and 102 is reported.
      if (!label->Enabled() || label->text.empty() || label->fitHeight) continue;
      const glm::vec2 size = label->Rect().Size();
      bool over = label->PreferredHeight() > size.y + 1;
      for (const Label::Line& line : label->Lines()) over = over || line.width > size.x + 1;
      if (over) faults.push_back(at.path + ": text does not fit: " + label->VisibleText());
    }
  });
  if (goldButtons > 1) faults.push_back(fmt::format("{} gold buttons on screen; one is the main action", goldButtons));
  return faults;
}

}  // namespace ember
