#pragma once
#include "content/stages/BossSkills.h"

// The builders of the skills that summon and of the shot bursts, beside those in BossSkills.cpp.
namespace ember::content::skill_builders {

void Minions(Object& look, const SkillLook& kind);
void Boomers(Object& look, const SkillLook& kind);
void Bats(Object& look, const SkillLook& kind);
void ShieldMinions(Object& look, const SkillLook& kind);
void Pack(Object& look, const SkillLook& kind);
void MothBurst(Object& look, const SkillLook& kind);
void IntroFan(Object& look, const SkillLook& kind);

}  // namespace ember::content::skill_builders
