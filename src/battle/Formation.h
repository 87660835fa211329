#pragma once

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class Character;

/// Carries the team as one shape: it rides on the leading member (the first one still standing), holds the
/// points of the formation chosen in the lobby, and tells every member which point to stand on. When the
/// leader falls it moves to the next member and hands over the leader's weapons.
class Formation : public Behaviour<Formation> {
public:
  struct PointGroup {
    std::string name;
    Ref<Object> point;
  };
  struct FormationType {
    std::string name;  // "Type1" to "Type4"
    Ref<Object> type;
    std::vector<PointGroup> pointGroupList;
  };

  Ref<Character> currentDeadCharacter;
  std::vector<Ref<Object>> playerCharacterList;  // the five member objects in team order
  std::vector<FormationType> formationType;
  /// The formation chosen in the lobby.
  std::string formationName = "Type1";
  bool isFirst = true;
  int currentPointGroup = -1;  // index into formationType
  Ref<Character> previousCenterCharacter;
  Ref<Object> centerChar;

  int Priority() const override;
  void OnFirstFrame() override;

  /// Chooses the leader, moves the formation and the weapons onto it and hands out the points.
  void ParentSet();
  /// The k-th standing member gets point k.
  void DestinationInput();
  void SetDeadCharacter(Character& character) { currentDeadCharacter = character; }
  const FormationType* UpdateFormation(const std::string& findNameFormation) const;

private:
  void HandOverWeapons(Object& newLeader);
};

}  // namespace ember
