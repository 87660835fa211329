#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace ember::playtest {

/// The players a script can start as. A new one is what the game makes at its first login; the others have
/// played for a while, so that later stages can be measured without playing up to them.
enum class AccountKind {
  Fresh,
  Veteran,  // the first five stages cleared, a dozen heroes below the top tier, the team at level 6, runes and relics
            // half grown
  Maxed,    // every stage cleared, every hero at the top of its level, the best relics fully upgraded
};

std::optional<AccountKind> AccountKindOf(std::string_view word);

/// Makes a maxed account on the game's own server, in the database of the data folder, before the game
/// starts, and leaves its device key where the game looks for its login, so that the game logs into it as its
/// own. The other kinds are made by playing.
void MakeAccount(const std::filesystem::path& dataFolder, const std::filesystem::path& assets, AccountKind kind,
                 uint64_t seed, int64_t nowSeconds);

}  // namespace ember::playtest
