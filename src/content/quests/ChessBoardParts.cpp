#include "content/quests/QuestTemplates.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/actors/ChessBoard.h"
#include "quests/actors/ChessPlate.h"

namespace ember::content {
namespace {

Object& Plate(Object& root, const char* name, const char* art) {
  Object& plate = root.Child(name);
  plate.Add<BoxCollider>(glm::vec2{1, 1}).SetTrigger(true);
  Object& picture = plate.Child("Picture");
  auto& sprite = picture.Add<SpriteRenderer>();
  sprite.sprite = art;
  sprite.size = {1, 1};
  sprite.sortingOrder = -50;  // on the ground, under whoever stands on it
  plate.SetActive(false);
  return plate;
}

/// A colour's parent: its plates' colliders belong to its body, so its ChessPlate hears who steps on them.
Object& PlateList(Object& root, const char* name) {
  Object& list = root.Child(name);
  list.Add<Body>(BodyType::Static);
  list.Add<ChessPlate>();
  list.SetActive(false);
  return list;
}

}  // namespace

void ChessBoardParts(Object& root, ChessBoard& board) {
  board.whitePlatePrefab = Plate(root, "WhitePlatePrefab", "quest_plate_light");
  board.blackPlatePrefab = Plate(root, "BlackPlatePrefab", "quest_plate_dark");
  board.whitePlateList = PlateList(root, "WhitePlateList");
  board.blackPlateList = PlateList(root, "BlackPlateList");
}

}  // namespace ember::content
