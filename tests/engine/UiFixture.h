#pragma once
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace ember::test {

/// A world with one canvas and the event system, and shorthands for boxes and pointer input.
struct UiFixture {
  World world;
  UiEvents events{world};
  Object& canvas = MakeCanvas(world);

  static Object& MakeCanvas(World& world) {
    Object& object = world.Create("Canvas");
    object.Add<Canvas>();
    return object;
  }

  /// A child at a rectangle of its parent, measured from the parent's top-left corner.
  static Object& Box(Object& parent, std::string name, platform::Rect rect, bool raycast = true) {
    Object& object = parent.Child(std::move(name));
    auto& transform = RectTransform::Of(object);
    transform.anchorMin = transform.anchorMax = transform.pivot = {0, 0};
    transform.position = rect.Position();
    transform.size = rect.Size();
    if (raycast) object.Add<Image>();
    return object;
  }

  void Send(platform::PointerEvent::Phase phase, glm::vec2 at, int64_t pointer = 1) {
    events.Handle(platform::PointerEvent{phase, pointer, at});
  }
  void Down(glm::vec2 at) { Send(platform::PointerEvent::Phase::Down, at); }
  void Move(glm::vec2 at) { Send(platform::PointerEvent::Phase::Move, at); }
  void Up(glm::vec2 at) { Send(platform::PointerEvent::Phase::Up, at); }
  void Tap(glm::vec2 at) {
    Down(at);
    Up(at);
  }
  /// A drag in even steps, one frame each, so that scroll views see a speed.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
    Down(from);
    for (int i = 1; i <= steps; ++i) {
      Move(from + (to - from) * (float(i) / float(steps)));
      world.Tick();
    }
    Up(to);
  }
  void Key(platform::Key key, bool down = true) { events.Handle(platform::KeyEvent{key, down, false}); }
};

}  // namespace ember::test
