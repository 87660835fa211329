/*
 * Turns platform input events into calls on the UI's handlers. Each event passes through Dispatch,
 * which tracks whether the layout is stale, to Route, which lays out the canvases before hit
 * testing and picks the method for the event's type. A pointer keeps its state in pointers_
 * between events, so press, hover and drag stay tied to the components found earlier, held as Refs
 * that are looked up again when a later event needs them. The object selected by a press decides
 * where text and keys go; keys that no text handler uses run onBack or set held_, from which
 * KeyStick is computed.
 */
#include "engine/ui/UiEvents.h"

#include <glm/geometric.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/Input.h"

namespace ember {
namespace {

// Head of a chain of instances: each keeps the one before it in previous_, and the destructor puts
// that one back.
UiEvents* current = nullptr;

// The first enabled component of this kind on the object or above it, up to its canvas.
template <class Handler>
Handler* FindUp(Object* from, Component** owner = nullptr) {
  for (Object* at = from; at; at = at->Parent()) {
    for (size_t i = 0; i < at->ComponentCount(); ++i) {
      Component& component = at->ComponentAt(i);
      if (!component.IsActiveAndEnabled() || component.IsPendingDestroy()) continue;
      if (auto* handler = dynamic_cast<Handler*>(&component)) {
        if (owner) *owner = &component;
        return handler;
      }
    }
    // The canvas object's own components are tried before the climb stops, so a handler on the
    // canvas is found but none above it.
    if (at->Get<Canvas>()) break;
  }
  return nullptr;
}

// Climbs as FindUp does, but a handler that refuses `delta` is passed over and the climb goes on
// to those around it.
UiDragHandler* FindDrag(Object* from, glm::vec2 delta, Component** owner) {
  for (Object* at = from; at; at = at->Parent()) {
    for (size_t i = 0; i < at->ComponentCount(); ++i) {
      Component& component = at->ComponentAt(i);
      if (!component.IsActiveAndEnabled() || component.IsPendingDestroy()) continue;
      if (auto* handler = dynamic_cast<UiDragHandler*>(&component); handler && handler->WantsDrag(delta)) {
        *owner = &component;
        return handler;
      }
    }
    if (at->Get<Canvas>()) break;
  }
  return nullptr;
}

// Gives null when the Ref holds nothing or its component has been switched off since it was
// stored, so callers must test the result.
template <class Handler>
Handler* As(const Ref<Component>& ref) {
  Component* component = ref.Get();
  return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The key's enum value is its index in held_, which has 16 bits: a key of value 16 or more would
// make set, reset and test throw std::out_of_range.
size_t KeyBit(platform::Key key) { return static_cast<size_t>(key); }

}  // namespace

UiEvents::UiEvents(World& world) : world_(world), previous_(current) { current = this; }

UiEvents::~UiEvents() {
  if (current == this) current = previous_;
}

UiEvents* UiEvents::Current() { return current; }

void UiEvents::Attach(platform::Input& input) {
  // The hook keeps `this` and a reference to `input`, so both must live as long as the world may
  // call it.
  world_.AddHook(World::Phase::BeforeFrame, [this, &input] { HandleAll(input); });
}

void UiEvents::LayOut() {
  // Moves only move what is laid out already; anything else may have run a callback that changed it.
  if (!layoutDirty_) return;
  for (Canvas* canvas : Canvas::InDrawOrder(world_)) canvas->Layout();
  layoutDirty_ = false;
}

void UiEvents::HandleAll(const platform::Input& input) {
  layoutDirty_ = true;  // the game ran a frame since the last events
  for (const platform::InputEvent& event : input.Events()) Dispatch(event);
}

void UiEvents::Handle(const platform::InputEvent& event) {
  layoutDirty_ = true;
  Dispatch(event);
}

// Lets a run of moves share one layout. For down, move, move, up, the canvases are laid out at the
// down, at the first move and at the up; the second move finds the flag still clear.
void UiEvents::Dispatch(const platform::InputEvent& event) {
  const auto* pointer = std::get_if<platform::PointerEvent>(&event);
  const bool move = pointer && pointer->phase == platform::PointerEvent::Phase::Move;
  if (!move) layoutDirty_ = true;
  Route(event);
  if (!move) layoutDirty_ = true;  // its callbacks may have opened or moved something
}

void UiEvents::Route(const platform::InputEvent& event) {
  if (auto* pointer = std::get_if<platform::PointerEvent>(&event)) {
    LayOut();
    switch (pointer->phase) {
      case platform::PointerEvent::Phase::Down: return PointerDown(*pointer);
      case platform::PointerEvent::Phase::Move: return PointerMove(*pointer);
      case platform::PointerEvent::Phase::Up: return PointerUp(*pointer);
    }
  } else if (auto* wheel = std::get_if<platform::WheelEvent>(&event)) {
    LayOut();
    Wheel(*wheel);
  } else if (auto* text = std::get_if<platform::TextEvent>(&event)) {
    if (UiTextHandler* target = TextTarget()) target->OnText(text->text);
  } else if (auto* composition = std::get_if<platform::CompositionEvent>(&event)) {
    if (UiTextHandler* target = TextTarget()) target->OnComposition(composition->text);
  } else if (auto* key = std::get_if<platform::KeyEvent>(&event)) {
    Key(*key);
  }
}

bool UiEvents::AnyPointerDown() const {
  for (auto& [id, state] : pointers_)
    if (state.down) return true;
  return false;
}

// The press handler may sit above the object hit, as when a label on a button is hit; then `hit`
// is the label and `pressObject` the button. `hit` can be set while `press` is null.
UiEvents::Reach UiEvents::ReachAt(glm::vec2 point) const {
  Reach reach;
  reach.hit = Canvas::RaycastAll(world_, point);
  Component* owner = nullptr;
  reach.press = FindUp<UiPressHandler>(reach.hit, &owner);
  if (owner) reach.pressObject = &owner->Owner();
  return reach;
}

void UiEvents::SetSelected(Object* object) {
  Object* before = selected_.Get();
  if (before == object) return;
  // Stored before OnDeselect runs, so a callback that asks for the selected object already gets
  // the new one.
  selected_ = object;
  if (before)
    for (UiTextHandler* field : before->GetAll<UiTextHandler>()) field->OnDeselect();
}

// An object that is switched off stays selected but takes no text, so keys then go on to onBack
// and the stick.
UiTextHandler* UiEvents::TextTarget() const {
  Object* selected = selected_.Get();
  if (!selected || !selected->ActiveInHierarchy()) return nullptr;
  for (UiTextHandler* handler : selected->GetAll<UiTextHandler>())
    if (dynamic_cast<Component*>(handler)->IsActiveAndEnabled()) return handler;
  return nullptr;
}

std::optional<platform::Rect> UiEvents::TextArea() const {
  if (!TextTarget()) return std::nullopt;
  const auto* rect = selected_.Get()->Get<RectTransform>();
  // A field without a RectTransform still yields an empty rectangle rather than nullopt, because
  // having a value is what says that text is being typed.
  return rect ? rect->ScreenRect() : platform::Rect{};
}

// Ends the drag and the press without OnClick, which only PointerUp sends. The delta is zero
// because no movement came with it.
void UiEvents::Cancel(std::int64_t id, Pointer& state) {
  UiPointer pointer{id, state.last, state.pressPosition, {0, 0}};
  if (state.dragging)
    if (auto* drag = As<UiDragHandler>(state.drag)) drag->OnEndDrag(pointer);
  if (auto* press = As<UiPressHandler>(state.press)) {
    press->OnPointerExit(pointer);
    press->OnPointerUp(pointer);
  }
  state.down = state.dragging = false;
  state.press.Reset();
  state.drag.Reset();
}

void UiEvents::CancelPointers() {
  for (auto& [id, state] : pointers_)
    if (state.down) Cancel(id, state);
}

void UiEvents::PointerDown(const platform::PointerEvent& event) {
  Pointer& state = pointers_[event.pointer];
  if (state.down) Cancel(event.pointer, state);  // its lift was lost: no press stays stuck
  const Ref<Component> hovered = state.hover;    // the mouse keeps what it hovers
  state = Pointer{};
  state.hover = hovered;
  state.down = true;
  state.pressPosition = state.last = event.position;
  UiPointer pointer{event.pointer, event.position, event.position, {0, 0}};

  const Reach reach = ReachAt(event.position);
  state.hit = reach.hit;
  Component* pressOwner = nullptr;
  UiPressHandler* press = FindUp<UiPressHandler>(reach.hit, &pressOwner);
  // With the press dropped, nothing becomes selected and state.press stays empty, so the lift
  // clicks nothing either.
  if (CaughtByDrag(reach.hit)) press = nullptr;
  // The selected object is known before any callback of the press runs.
  SetSelected(press && press->IsInteractable() ? &pressOwner->Owner() : nullptr);
  // A control that is not interactable is still stored and told of the press, so it is not passed
  // on to one behind it; PointerUp asks IsInteractable again before it clicks.
  if (press) {
    state.press = pressOwner;
    Hover(state, pointer, press);
    press->OnPointerDown(pointer);
  }
  // Sliders and the joystick take the pointer at once, when nothing pressable lies above them.
  Component* dragOwner = nullptr;
  UiDragHandler* drag = FindUp<UiDragHandler>(reach.hit, &dragOwner);
  if (drag && drag->DragsOnPress()) {
    // A press handler on a child of the drag handler's object wins: a button lying inside a
    // joystick's area keeps its press. When one component is both, the drag starts at once.
    const bool beneathPress = press && pressOwner != dragOwner && pressOwner->Owner().IsChildOf(dragOwner->Owner());
    if (!beneathPress) {
      state.drag = dragOwner;
      state.dragging = true;
      drag->OnBeginDrag(pointer);
    }
  }
}

// Asks the enabled drag handlers all the way up to the canvas. CatchPress stands before `||
// caught` so that it is called even when an earlier handler has already caught the press.
bool UiEvents::CaughtByDrag(Object* hit) {
  bool caught = false;
  for (Object* at = hit; at; at = at->Parent()) {
    for (UiDragHandler* drag : at->GetAll<UiDragHandler>())
      if (dynamic_cast<Component*>(drag)->IsActiveAndEnabled()) caught = drag->CatchPress() || caught;
    if (at->Get<Canvas>()) break;
  }
  return caught;
}

void UiEvents::PointerMove(const platform::PointerEvent& event) {
  auto found = pointers_.find(event.pointer);
  if (found == pointers_.end()) {
    // The mouse moving with no button down: hover only.
    Pointer& state = pointers_[event.pointer];
    UiPointer pointer{event.pointer, event.position, event.position, {0, 0}};
    Hover(state, pointer, ReachAt(event.position).press);
    state.last = event.position;
    return;
  }
  Pointer& state = found->second;
  UiPointer pointer{event.pointer, event.position, state.pressPosition, event.position - state.last};
  state.last = event.position;
  if (!state.down) {
    Hover(state, pointer, ReachAt(event.position).press);
    return;
  }
  // From here until the lift the pointer belongs to its drag handler: no hit testing and no hover.
  if (state.dragging) {
    if (auto* drag = As<UiDragHandler>(state.drag)) drag->OnDrag(pointer);
    return;
  }
  // Measured from the press and not from the last event, so small steps add up: with a threshold
  // of 24, three moves of 10 in one direction give 10, 20 and 30, and the third starts the drag.
  const glm::vec2 moved = event.position - state.pressPosition;
  if (glm::length(moved) >= dragThreshold) {
    Component* owner = nullptr;
    // The search starts from the object hit at the press, wherever the pointer is now. If no
    // handler wants the drag, the next move past the threshold asks again.
    if (UiDragHandler* drag = FindDrag(state.hit.Get(), moved, &owner)) {
      state.drag = owner;
      StartDrag(state, pointer, *drag);
      return;
    }
  }
  Hover(state, pointer, ReachAt(event.position).press);
}

void UiEvents::StartDrag(Pointer& state, UiPointer& pointer, UiDragHandler& handler) {
  // The press that the drag began on is cancelled: no click, and its look goes back to normal.
  if (auto* press = As<UiPressHandler>(state.press)) {
    press->OnPointerExit(pointer);
    press->OnPointerUp(pointer);
  }
  // With the press cleared, PointerUp finds nothing to click after the drag.
  state.press.Reset();
  state.hover.Reset();
  state.dragging = true;
  handler.OnBeginDrag(pointer);
  // The move that crossed the threshold is also the first drag step, so it is not lost.
  handler.OnDrag(pointer);
}

void UiEvents::PointerUp(const platform::PointerEvent& event) {
  auto found = pointers_.find(event.pointer);
  if (found == pointers_.end()) return;
  // A copy, because the entry is cleared or erased before any callback runs; a callback that asks
  // AnyPointerDown then sees this pointer as up.
  Pointer state = found->second;
  UiPointer pointer{event.pointer, event.position, state.pressPosition, event.position - state.last};
  // Pointer 0 keeps its entry, and so its hover, while it is up. Other ids are forgotten on the
  // lift, and what they hovered gets its exit at the end.
  if (event.pointer == 0) {
    found->second.down = false;
    found->second.dragging = false;
    found->second.press.Reset();
    found->second.drag.Reset();
  } else {
    pointers_.erase(found);
  }
  if (state.dragging)
    if (auto* drag = As<UiDragHandler>(state.drag)) drag->OnEndDrag(pointer);
  if (auto* press = As<UiPressHandler>(state.press)) {
    press->OnPointerUp(pointer);
    // Hit tested anew, so sliding off the control before lifting gives OnPointerUp but no click.
    const Reach reach = ReachAt(event.position);
    if (reach.press == press && press->IsInteractable()) press->OnClick(pointer);
  }
  if (event.pointer != 0)
    if (auto* hovered = As<UiPressHandler>(state.hover)) hovered->OnPointerExit(pointer);
}

// Keeps at most one hovered handler per pointer: the old one gets its exit before the new one gets
// its enter, and staying on the same one sends nothing.
void UiEvents::Hover(Pointer& state, const UiPointer& pointer, UiPressHandler* now) {
  UiPressHandler* before = As<UiPressHandler>(state.hover);
  if (before == now) return;
  if (before) before->OnPointerExit(pointer);
  state.hover = now ? dynamic_cast<Component*>(now) : nullptr;
  if (now) now->OnPointerEnter(pointer);
}

void UiEvents::Wheel(const platform::WheelEvent& wheel) {
  if (auto* handler = FindUp<UiWheelHandler>(Canvas::RaycastAll(world_, wheel.position)))
    handler->OnWheel(wheel.amount);
}

void UiEvents::Key(const platform::KeyEvent& key) {
  // A key let go always counts, or a key held when a field took the typing would steer on for ever.
  if (!key.down) {
    if (key.key != platform::Key::Back) held_.reset(KeyBit(key.key));
    return;
  }
  // The text handler is asked first; a key it uses neither runs onBack nor steers.
  if (UiTextHandler* target = TextTarget(); target && target->OnKey(key)) return;
  if (key.key == platform::Key::Back) {
    if (!key.repeat) onBack.Invoke();
    return;
  }
  held_.set(KeyBit(key.key));
}

// Opposite keys cancel out. W with D gives (1, 1), of length about 1.41, which is scaled to about
// (0.71, 0.71) so that diagonals are no faster. With no key held the length is 0 and nothing is
// divided.
glm::vec2 UiEvents::KeyStick() const {
  using platform::Key;
  auto held = [&](Key a, Key b) { return held_.test(KeyBit(a)) || held_.test(KeyBit(b)); };
  glm::vec2 stick{0, 0};
  if (held(Key::D, Key::Right)) stick.x += 1;
  if (held(Key::A, Key::Left)) stick.x -= 1;
  if (held(Key::W, Key::Up)) stick.y += 1;
  if (held(Key::S, Key::Down)) stick.y -= 1;
  const float length = glm::length(stick);
  return length > 1 ? stick / length : stick;
}

}  // namespace ember
