// Feeds the packed texts of the server's tables and player lists to their parsers. A parser may refuse a text
// only with PackedListError, and a refused list must leave its container as it was; numbers must read as the
// strict forms the parsers promise.

#include <cmath>
#include <cstdlib>
#include <regex>

#include "FuzzInput.h"
#include "data/CharmContainer.h"
#include "data/ContentFiles.h"
#include "data/DataContainer.h"
#include "data/ImageContainer.h"
#include "data/PackedList.h"
#include "data/RelicContainer.h"
#include "data/ShopContainer.h"
#include "data/SkillContainer.h"
#include "data/TeamPassives.h"
#include "data/WeaponContainer.h"

namespace ember::fuzz {
namespace {

struct Tables {
  ImageContainer images;
  SkillContainer skills;
  WeaponContainer weapons;
  CharmContainer charms;
  RelicContainer relics;
  DataContainer data;
};

// The static is filled on the first call and the same constant set is handed out afterwards, so
// the assets are read from disk once per process and not once per input.
const Tables& Loaded() {
  static const Tables tables = [] {
    Tables loaded;
    const ContentFiles files(SourceFolder() + "/assets");
    files.LoadImages(loaded.images);
    files.LoadSkills(loaded.skills);
    files.LoadWeapons(loaded.weapons);
    files.LoadCharms(loaded.charms);
    files.LoadRelics(loaded.relics);
    files.LoadHeroNames(loaded.data);
    return loaded;
  }();
  return tables;
}

// Swallows each change to the passives, so that the rune case can run ChrApplayRunPassive without
// a team behind it.
class NoTeam : public TeamPassives {
public:
  void SetSamplePassives(std::span<const ServerRunInfo>) override {}
  void ClearRunePassives() override {}
  void ApplyRunePassive(int) override {}
  void RemoveRelicPassives() override {}
  void ApplyRelicPassive(int, float, int) override {}
};

// Prints the text with an explicit length, because a string_view need not end in a zero byte. The
// abort is what makes libFuzzer count the input as a failure.
[[noreturn]] void Fault(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

// Judges only the numbers that were accepted: a PackedListError ends either attempt quietly. Int
// and Float each have their own try, so a text refused by the first still reaches the second.
void CheckNumbers(std::string_view text) {
  static const std::regex integer("[+-]?[0-9]+");
  // Matches "5.", ".5" and "-1.25", but neither a lone "." nor "1e5", since regex_match needs the
  // whole text to fit.
  static const std::regex decimal("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)");
  const bool looksInt = std::regex_match(text.begin(), text.end(), integer);
  try {
    const int value = packed::Int(text);
    // Must come before the stoll below, which would skip leading blanks and read "12abc" as 12.
    if (!looksInt) Fault("Int read a text that is not an integer", text);
    // Compares through the wider long long, so a wrapped value shows: for "2147483648" an int
    // could not give the same digits back. Printing both sides also makes "+007" equal to 7.
    if (std::to_string(value) != std::to_string(std::stoll(std::string(text)))) Fault("Int misread", text);
  } catch (const PackedListError&) {
  }
  try {
    const float value = packed::Float(text);
    if (!std::isfinite(value)) Fault("Float read a number that is not finite", text);
    if (!std::regex_match(text.begin(), text.end(), decimal)) Fault("Float read a text that is not a decimal", text);
  } catch (const PackedListError&) {
  }
}

std::vector<api::CommonList> Rows(FuzzInput& input) {
  // Turns each remaining line into a row of one field. This uses up the input, so anything else a
  // case needs must be read before it.
  std::vector<api::CommonList> rows;
  while (!input.Done()) rows.push_back({std::string(input.Line())});
  return rows;
}

void Run(FuzzInput& input) {
  // A copy for this input alone: the setters below change it, and the loaded set stays as it was
  // for the next input.
  Tables t = Loaded();
  // Gives 0 to 11, one for each case below; a byte of 25 picks case 1. A new case needs a larger
  // divisor, or it is never reached.
  const std::uint8_t parser = input.Byte() % 12;
  // The language is set outside the copied tables, so it is chosen anew for each input and does
  // not linger from the one before.
  SetCurrentLanguage(input.Byte() % 3);
  switch (parser) {
    case 0: CheckNumbers(input.Rest()); break;
    case 1: {
      const auto before = t.weapons.weaponInfoList.size();
      try {
        // The refusal is caught here, not in the entry point, because the table has to be looked
        // at while this copy still exists.
        t.weapons.SetWeaponInfo(Rows(input));
      } catch (const PackedListError&) {
        if (t.weapons.weaponInfoList.size() != before) Fault("a refused weapon table changed it", input.Rest());
      }
      break;
    }
    case 2: t.charms.SetCharmInfo(Rows(input)); break;
    case 3: {
      const std::vector<api::CommonList> rows = Rows(input);
      t.relics.SetRelicDataList(rows);
      break;
    }
    case 4: {
      t.data.SetCharacterInfo(Rows(input), t.images);
      break;
    }
    case 5: {
      // Read in a statement of its own: C++ does not fix the order in which the arguments of one
      // call are evaluated, and Rows would use up the byte.
      const int action = input.Byte() % 4;
      t.data.SetRankingInfo(Rows(input), action);
      break;
    }
    case 6: {
      const std::string_view data1 = input.Line(), data2 = input.Line();
      t.data.SetGlobalDefine(data1, data2, input.Rest());
      break;
    }
    case 7: t.data.Set_RelicTicketCnt(input.Rest()); break;
    case 8: {
      std::string_view f[7];
      // The fields are filled in a loop first, so that the lines go to the seven parameters in
      // order.
      for (std::string_view& field : f) field = input.Line();
      t.data.LoadUserData(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
      break;
    }
    case 9: {
      api::RuneData reply;
      reply.pstInfo = std::string(input.Rest());
      t.data.SetRuneInfo(reply);
      NoTeam team;
      t.data.ChrApplayRunPassive(team);
      break;
    }
    case 10: {
      api::QuestListRe reply;
      while (!input.Done()) reply.listInfo.emplace_back().rewardItem = input.Line();
      DataContainer::ParseReward(reply);
      break;
    }
    case 11: {
      const std::string_view num = input.Line(), stat = input.Line();
      t.skills.GetSkillTip(num, stat);
      ShopContainer shop;
      // A refused list throws out of this call, so the loop below splits only the names of a list
      // that was accepted.
      shop.SetProductList(Rows(input));
      for (const ProductInfo& product : shop.productList) ShopContainer::GetNumberAndRest(product.productName);
      break;
    }
  }
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ember::fuzz::FuzzInput input(data, size);
  // Absorbs this one exception type. Any other, such as std::out_of_range from a number
  // conversion, leaves the function and ends the run as a failure.
  try {
    ember::fuzz::Run(input);
  } catch (const ember::PackedListError&) {
    // The one way a list may be refused.
  }
  return 0;
}
