#pragma once
#include <string>
#include <vector>

namespace ember {
class Object;
}

namespace ember::content {

/// Puts a boss kind's skills on its look, by the names its row in the enemy table lists: the wind-up every
/// telegraphed skill needs, then each skill with its range, its projectiles or areas, and the marks that
/// show where they will land. The marks are as large as the areas that hurt.
struct SkillLook {
  std::string art;     // the kind's figure; its second frame is its attack pose
  float size = 1;      // the figure's height in world units
  std::string bullet;  // the art of its shots
  bool boss = false;   // bosses wind up before each attack
};
void AddBossSkills(Object& look, const SkillLook& kind, const std::vector<std::string>& skills);

/// Whether a skill of that name can be built.
bool IsBossSkill(const std::string& name);
/// Whether the skill carries the boss's harm itself, taking its attack off the boss. A boss has at most one
/// such skill, and it is built after the skills that read the attack.
bool CarriesBossHarm(const std::string& name);

/// An enemy shot, hidden under `parent`: a bullet on a kinematic body with a trigger of `radius`, its art
/// turned by `turn` degrees onto the bullet's heading.
Object& Projectile(Object& parent, const char* name, const std::string& art, float radius, float turn);
/// The area of a meteor shower under `parent`, hidden: `count` marked rocks falling within `distance` of it.
Object& MeteorRange(Object& parent, int count, float distance);

}  // namespace ember::content
