/*
 * Lays the plates of a chess board and then alternates its two colours. `Make` fills each colour's
 * ChessPlate with the colliders, sprites, damage and tint of its plates, and `ChangeColor` later
 * works through those same lists. `Make` therefore has to come first, or there is nothing to tint.
 */
#include "quests/actors/ChessBoard.h"

#include "engine/audio/SoundBank.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Numbers.h"
#include "quests/actors/ChessPlate.h"

namespace ember {
namespace {

void Tint(Object& list, platform::Color color) {
  if (auto* plate = list.Get<ChessPlate>())
    for (const Ref<SpriteRenderer>& sprite : plate->spriteList)
      if (sprite) sprite->tint = color;
}

// The plates get their own tint back before they appear, so the burn colour is not seen on a
// colour that has just come on.
void Show(Object& list, bool shown) {
  if (auto* plate = list.Get<ChessPlate>(); plate && shown) Tint(list, plate->color);
  list.SetActive(shown);
}

}  // namespace

glm::vec2 ChessBoard::Size() const { return {plateSize * float(widthCount), plateSize * float(heightCount)}; }

void ChessBoard::Make(glm::vec2 centre, int bossDamage) const {
  Object* white = whitePlatePrefab.Get();
  Object* black = blackPlatePrefab.Get();
  Object* whites = whitePlateList.Get();
  Object* blacks = blackPlateList.Get();
  // Everything is checked before the first change, so an incomplete board is left untouched.
  if (!white || !black || !whites || !blacks) return;
  ChessPlate* whitePlate = whites->Get<ChessPlate>();
  ChessPlate* blackPlate = blacks->Get<ChessPlate>();
  if (!whitePlate || !blackPlate) return;
  // Scaling the templates is enough, as the copies made below take their size from them.
  white->SetLocalScale(glm::vec3(plateSize));
  black->SetLocalScale(glm::vec3(plateSize));
  whites->SetPosition(centre);
  blacks->SetPosition(centre);
  for (int i = 0; i < heightCount; ++i)
    for (int j = 0; j < widthCount; ++j) {
      // The top left plate has i + j = 0 and is white; its neighbours to the right and below are
      // black.
      const bool isBlack = (i + j) % 2 == 1;
      Object& plate = white->GetWorld().Instantiate(isBlack ? *black : *white, isBlack ? blacks : whites);
      ChessPlate& colour = isBlack ? *blackPlate : *whitePlate;
      if (auto* collider = plate.Get<Collider>()) colour.colliderList.push_back(collider);
      if (auto* sprite = plate.GetInChildren<SpriteRenderer>(true)) colour.spriteList.push_back(sprite);
      plate.SetActive(true);
      // Offsets run from the board's middle to each plate's middle. With 8 columns of size 3,
      // column 0 sits at 1.5 - 12 = -10.5 and column 7 at 10.5.
      plate.SetLocalPosition({plateSize * float(j) + plateSize / 2 - plateSize * float(widthCount) / 2,
                              -plateSize * float(i) + plateSize * float(heightCount) / 2 - plateSize / 2});
    }
  for (auto [template_, plate] : {std::pair{white, whitePlate}, std::pair{black, blackPlate}}) {
    // Halves go to the even number: a `bossDamage` of 5 gives 2, and 7 gives 4.
    plate->damage = RoundHalfEven(float(bossDamage) * 0.5f);
    if (auto* sprite = template_->GetInChildren<SpriteRenderer>(true)) plate->color = sprite->tint;
  }
  whites->SetActive(true);
  blacks->SetActive(true);
}

// Holds its own references to the two parents and so does not depend on the ChessBoard. It ends at
// the first swap that finds either parent gone.
Routine ChessBoard::ChangeColor(Ref<Object> whitePlateList, Ref<Object> blackPlateList, float changeTime,
                                platform::Color burnColor) {
  bool blackShown = true;
  while (whitePlateList && blackPlateList) {
    Object& on = blackShown ? *blackPlateList : *whitePlateList;
    Object& off = blackShown ? *whitePlateList : *blackPlateList;
    Tint(off, burnColor);
    Show(off, false);
    Show(on, true);
    if (SoundBank* sounds = SoundBank::Current()) sounds->PlayEffect("quest_plate_swap", 0.6f);
    co_await Seconds(changeTime);
    blackShown = !blackShown;
  }
}

}  // namespace ember
