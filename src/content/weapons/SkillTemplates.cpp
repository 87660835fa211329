/*
 * Builds an inactive template for a skill from its row in the level table. SkillTemplate picks the
 * skill class, the icon kind and the icon scale by template name, and SkillRoot makes the root,
 * the skill and its icon. The ice barrier starts from the same SkillRoot and then hangs a guard
 * object on the root. A name that matches no branch throws.
 */
#include "content/weapons/TemplateParts.h"
#include "weapons/skills/IceBarrier.h"
#include "weapons/skills/StrikeSkills.h"
#include "weapons/skills/TeamSkills.h"

namespace ember::content {
namespace {

/// How a skill's icon shows: a burst that clears itself, or a picture that stays for the skill's effect.
enum class IconKind { Burst, Lasting };

/// A skill's template: the inactive root with the skill and its icon, `scale` times the unit circle.
template <class Skill>
Skill& SkillRoot(Object& templates, const WeaponLevelRow& row, IconKind kind, float scale, Object*& root) {
  // The root goes back through the caller's pointer because the return value is the skill; a
  // caller that adds more parts, as the ice barrier does, needs both.
  root = &templates.Child(row.templateName);
  root->SetActive(false);
  Skill& skill = root->Add<Skill>();
  skill.effectSound = row.sound;
  skill.volume = 0.45f;
  Object* icon = nullptr;
  if (kind == IconKind::Burst) {
    icon = &Burst(*root, "Icon", row.effect, 0.7f);
  } else {
    icon = &root->Child("Icon");
    Sprite(*icon, row.effect, {1, 1}, 8).opacity = 0.65f;
  }
  // The scale multiplies the picture's own size: a lasting icon of 1 by 1 at scale 6 is 6 units
  // wide, and a burst's picture of 0.85 at scale 4 is 3.4.
  icon->SetLocalScale(glm::vec2{scale, scale});
  skill.icon = *icon;
  return skill;
}

template <class Skill>
Object& Simple(Object& templates, const WeaponLevelRow& row, IconKind kind, float scale) {
  Object* root = nullptr;
  SkillRoot<Skill>(templates, row, kind, scale, root);
  return *root;
}

}  // namespace

// A new skill needs a branch here and its name in IsSkill in WeaponTemplates.cpp, since
// BuildWeapons comes here only for the names listed there.
Object& SkillTemplate(Object& templates, const WeaponLevelRow& row) {
  const std::string& name = row.templateName;
  if (name == "intimidate") return Simple<IntinidateWeapon>(templates, row, IconKind::Burst, 1);
  if (name == "curse_of_death") return Simple<CurseOfDeathWeapon>(templates, row, IconKind::Burst, 1);
  if (name == "armageddon") return Simple<ArmageddonWeapon>(templates, row, IconKind::Burst, 40);
  if (name == "time_stop") return Simple<TimeStopWeapon>(templates, row, IconKind::Lasting, 6);
  if (name == "heal") return Simple<HealWeapon>(templates, row, IconKind::Burst, 4);
  if (name == "resurrection") return Simple<ResurrectionWeapon>(templates, row, IconKind::Burst, 4.5f);
  if (name == "enrage") return Simple<EnrageWeapon>(templates, row, IconKind::Lasting, 4.5f);
  if (name == "sonic") return Simple<SonicWeapon>(templates, row, IconKind::Lasting, 4.5f);
  if (name == "giant") return Simple<GiantWeapon>(templates, row, IconKind::Burst, 4);
  if (name == "ice_barrier") {
    Object* root = nullptr;
    auto& weapon = SkillRoot<IceBarrierWeapon>(templates, row, IconKind::Burst, 2.4f, root);
    Object& guard = root->Child("Barrier");
    auto& barrier = guard.Add<IceBarrier>();
    barrier.iceBarrierWeapon = weapon;
    weapon.iceBarrier = barrier;
    Object& image = guard.Child("Image");
    Sprite(image, row.effect, {2.2f, 2.2f}, 5).opacity = 0.7f;
    image.SetActive(false);
    barrier.Image = image;
    return *root;
  }
  throw std::runtime_error("no skill is built for " + name);
}

}  // namespace ember::content
