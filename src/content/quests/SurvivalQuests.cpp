#include "content/quests/QuestHazards.h"
#include "content/quests/QuestTemplates.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/actors/ChessPlate.h"
#include "quests/survival/Quest4.h"
#include "quests/survival/Quest8.h"

namespace ember::content {
namespace {

/// One plate: a trigger square of side 1, scaled to the board's plate size, with its picture on the ground.
Object& Plate(Object& root, const char* name, const char* art) {
  Object& plate = root.Child(name);
  plate.Add<BoxCollider>(glm::vec2{1, 1}).SetTrigger(true);
  Object& picture = plate.Child("Picture");
  auto& sprite = picture.Add<SpriteRenderer>();
  sprite.sprite = art;
  sprite.size = {1, 1};
  sprite.sortingOrder = -50;           // on the ground, under whoever stands on it
  sprite.tint = {1, 0.78f, 0.66f, 1};  // warmed: whatever colour shows is burning
  return plate;
}

/// A colour's parent: its plates' colliders belong to its body, so its ChessPlate hears who steps on them.
Object& PlateList(Object& root, const char* name, ChessPlate*& plate) {
  Object& list = root.Child(name);
  list.Add<Body>(BodyType::Static);
  plate = &list.Add<ChessPlate>();
  return list;
}

}  // namespace

Object& BuildQuest4(Object& holder) {
  Object& root = QuestRoot(holder, "Quest4");
  root.Add<Quest4>();
  return root;
}

Object& BuildQuest8(Object& holder) {
  Object& root = QuestRoot(holder, "Quest8");
  auto& quest = root.Add<Quest8>();
  quest.allObjects = *root.Find("AllObjects");
  quest.board.whitePlatePrefab = Plate(root, "WhitePlatePrefab", "quest_plate_light");
  quest.board.blackPlatePrefab = Plate(root, "BlackPlatePrefab", "quest_plate_dark");
  ChessPlate* white = nullptr;
  ChessPlate* black = nullptr;
  quest.board.whitePlateList = PlateList(root, "WhitePlateList", white);
  quest.board.blackPlateList = PlateList(root, "BlackPlateList", black);
  quest.board.plateSize = 3;
  quest.board.widthCount = 7;
  quest.board.heightCount = 9;
  quest.devilStatue = DevilStatueTarget(root, "DevilStatue", false).Get<Enemy>();
  return root;
}

}  // namespace ember::content
