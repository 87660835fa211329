/*
 * Starts a burn for each entry `charList` accepts; list and damage go by reference, so later
 * changes reach running burns.
 */
#include "quests/actors/ChessPlate.h"

#include "quests/actors/MemberBurn.h"

namespace ember {

void ChessPlate::OnTriggerEnter(Collider& other) {
  if (!charList.Enter(other)) return;
  Start(BurnWhileInside(charList, *MemberList::MemberOf(other), damage, wait));
}

}  // namespace ember
