#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class LineRenderer;

/// The gargoyle's beam. It only sees what moves: while the team walks and a member is in range, a line
/// joins the gargoyle to the nearest member, who takes the gargoyle's attack at once and every second; a
/// team that stands still is left alone however long it stays.
class GargoyleLaser : public Behaviour<GargoyleLaser> {
public:
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> nearestChar;
  float wait = 1;
  float turnBackWait = 5;
  Ref<LineRenderer> laser;
  bool isPlayerMoving = false;
  int damage = 0;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }

  /// Mirrors the gargoyle upside down every `turnBackWait` seconds; kept for designers, started by nothing.
  Routine TurnBack();

private:
  Routine Burn();
  bool TeamMoving() const;
  void ShowLine(bool shown);
};

}  // namespace ember
