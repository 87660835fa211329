/*
 * Tracks the activated floors of the rune tree ahead of the server's answer. PressNode decides
 * what a press shows, Confirm advances floor and page at once and keeps one undo record, and
 * Refused steps back with it. TakeListed sets floor and page from the server's count, merges its
 * floors in and drops the undo.
 */
#include "ui/lobby/heroes/RuneTree.h"

#include <algorithm>
#include <string>

#include "engine/util/Numbers.h"

namespace ember {

void RuneTree::EnsurePages(int count) {
  if (int(activatedRuneNum.size()) < count) activatedRuneNum.resize(size_t(count));
}

bool RuneTree::IsActive(int runeNum, int keyNum, const std::vector<RuneInfoList>& listed) const {
  const int page = PageOf(runeNum);
  const int floor = FloorOf(runeNum);
  // Either vector may be shorter than the tree, so both sizes are checked before indexing.
  if (page > activatedRunePage || page >= int(activatedRuneNum.size()) || page >= int(listed.size())) return false;
  const auto& floors = activatedRuneNum[size_t(page)];
  if (std::find(floors.begin(), floors.end(), floor) == floors.end()) return false;
  const std::string floorText = std::to_string(floor);
  for (const RuneInfo& info : listed[size_t(page)].runeInfos) {
    if (info.pstNum == floorText) return info.pstKey == std::to_string(keyNum);
  }
  return false;
}

bool RuneTree::IsCanActive(int runeNum, bool isActive) const {
  const int floor = FloorOf(runeNum);
  if (isActive || PageOf(runeNum) != activatedRunePage || floor <= activatedRuneFloor) return false;
  // With floor 9 reached the current page index is 1, and floor 10 passes as its first floor.
  return floor % kFloorsPerPage == 1 || floor == activatedRuneFloor + 1;
}

RuneTree::Press RuneTree::PressNode(int runeNum, bool isActive, int runePoints) const {
  const int floor = FloorOf(runeNum);
  // With floor 4 reached, floor 6 is refused whatever the points, while floor 5 without points
  // gets the disabled box.
  if (floor > activatedRuneFloor + 1) return Press::Refuse;
  if (runePoints <= 0 || isActive || floor <= activatedRuneFloor) return Press::Disabled;
  if (IsCanActive(runeNum, isActive)) return Press::Confirm;
  return Press::Nothing;
}

void RuneTree::Confirm(int runeNum) {
  const int page = PageOf(runeNum);
  const int floor = FloorOf(runeNum);
  EnsurePages(page + 1);
  // Taken before the page can turn below, so that Refused gets both old values back.
  pending_ = Undo{page, floor, activatedRunePage, activatedRuneFloor};
  auto& floors = activatedRuneNum[size_t(page)];
  floors.push_back(floor);
  if (floors.size() >= size_t(kFloorsPerPage)) activatedRunePage += 1;
  activatedRuneFloor = floor;
}

void RuneTree::Refused() {
  if (!pending_) return;
  auto& floors = activatedRuneNum[size_t(pending_->page)];
  if (auto it = std::find(floors.rbegin(), floors.rend(), pending_->floor); it != floors.rend()) {
    // A reverse iterator's base() lies one past its element, so next(it).base() points at the
    // element itself.
    floors.erase(std::next(it).base());
  }
  activatedRunePage = pending_->previousPage;
  activatedRuneFloor = pending_->previousFloor;
  pending_.reset();
}

void RuneTree::TakeListed(const std::vector<RuneInfoList>& listed, int listedFloors) {
  activatedRunePage = listedFloors / kFloorsPerPage;
  activatedRuneFloor = listedFloors;
  EnsurePages(int(listed.size()));
  for (size_t page = 0; page < listed.size(); ++page) {
    for (const RuneInfo& info : listed[page].runeInfos) {
      const int floor = ParseInt(info.pstNum);
      if (floor < 1) continue;
      auto& floors = activatedRuneNum[page];
      // A floor confirmed earlier may already be here; a duplicate would make the page count as
      // full too soon.
      if (std::find(floors.begin(), floors.end(), floor) == floors.end()) floors.push_back(floor);
    }
  }
  pending_.reset();
}

}  // namespace ember
