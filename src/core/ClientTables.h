#pragma once

#include "data/CharmContainer.h"
#include "data/DataContainer.h"
#include "data/ImageContainer.h"
#include "data/RelicContainer.h"
#include "data/ShopContainer.h"
#include "data/SkillContainer.h"
#include "data/WeaponContainer.h"
#include "net/ServerRecords.h"

namespace ember {

/// The player's live state, the game tables and the server's records of the current login: everything the
/// root holds for the whole run.
struct ClientTables {
  DataContainer dataContainer;
  WeaponContainer weaponContainer;
  CharmContainer charmContainer;
  RelicContainer relicContainer;
  ShopContainer shopContainer;
  SkillContainer skillContainer;
  ImageContainer imageContainer;
  ServerRecords records;
};

}  // namespace ember
