#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/routines/Routine.h"

namespace ember {

/// The burn of one member inside a hazard: `damage` at once and then every `seconds`, for as long as `list`
/// still holds the member. Started by the hazard, so it ends with it; the damage is read at every hit.
Routine BurnWhileInside(const MemberList& list, Ref<Object> member, const int& damage, float seconds);

}  // namespace ember
