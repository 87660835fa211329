/*
 * Copies the joystick's direction each frame, or zero without a joystick.
 */
#include "battle/HandleDirection.h"

#include "engine/ui/Joystick.h"

namespace ember {

void HandleDirection::OnFrame() { handleDir = joystick ? joystick->HandleDirection() : glm::vec2(0, 0); }

}  // namespace ember
