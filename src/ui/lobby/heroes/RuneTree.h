#pragma once

#include <optional>
#include <vector>

#include "data/GameRecords.h"

namespace ember {

/// The rune tree's progress as the screen keeps it: floors of three runes read from the bottom up, nine
/// floors a page, one rune a floor, floor after floor. The screen moves on as soon as the player confirms,
/// before the server answers, so a refused activation is taken back here.
class RuneTree {
public:
  static constexpr int kNodesPerPage = 27;
  static constexpr int kFloorsPerPage = 9;
  static constexpr float kFloorHeight = 170;

  /// The index of the page on which the next floor lies, and the highest activated floor.
  int activatedRunePage = 0;
  int activatedRuneFloor = 0;
  /// Per page, the floors activated on it.
  std::vector<std::vector<int>> activatedRuneNum;

  static int RuneNumber(int page, int node) { return node + kNodesPerPage * page + 1; }
  static int FloorOf(int runeNum) { return (runeNum - 1) / 3 + 1; }
  static int PageOf(int runeNum) { return (runeNum - 1) / kNodesPerPage; }
  /// 1 left, 2 middle, 0 right.
  static int ColumnOf(int runeNum) { return runeNum % 3; }

  void EnsurePages(int count);
  /// The node is the chosen rune of its floor: the page holds the floor and the server's list gives the key.
  bool IsActive(int runeNum, int keyNum, const std::vector<RuneInfoList>& listed) const;
  /// The node may be activated now: the next floor on the current page, or a page's first floor.
  bool IsCanActive(int runeNum, bool isActive) const;

  enum class Press { Refuse, Disabled, Confirm, Nothing };
  /// What pressing a node shows: the refusal box, the confirmation box without or with its button, or nothing.
  Press PressNode(int runeNum, bool isActive, int runePoints) const;

  /// The player confirmed the node's floor: count it at once and remember how to take it back.
  void Confirm(int runeNum);
  /// The server answered the activation last confirmed.
  void Accepted() { pending_.reset(); }
  /// The server refused it: floor and page are as they were before.
  void Refused();
  bool HasPending() const { return pending_.has_value(); }

  /// The first list of a lobby: the tree takes the server's floors.
  void TakeListed(const std::vector<RuneInfoList>& listed, int listedFloors);

  /// The rune points an activation costs, shown in the box.
  static int PointCost(int activatedFloors) { return (activatedFloors - 1) / 100 + 1; }

private:
  struct Undo {
    int page;
    int floor;
    int previousPage;
    int previousFloor;
  };
  std::optional<Undo> pending_;
};

}  // namespace ember
