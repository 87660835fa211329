#include <CLI/CLI.hpp>
#include <iostream>

#include "Campaign.h"

// Plays a new player's campaign with the bot, spending what it earns between battles, and prints a table a
// sub-level a row: how many tries it took, the won battle's length and all tries' together, the team level
// reached, the gold spent so far on heroes, recruits and relics, and the account's level and rune floors.
int main(int argc, char** argv) {
  try {  // the options' set-up throws too, not only the run
    ember::campaign::CampaignOptions options;
    CLI::App cli{"Plays the campaign from 1-1 as a new player who spends what they earn.", "campaign"};
    cli.add_option("--seed", options.seed, "The random seed");
    cli.add_option("--stages", options.lastStage, "Play stages 1 to this one")->check(CLI::Range(1, 10));
    cli.add_option("--tries", options.maxTries, "Tries a sub-level gets before it counts as a wall")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir,
                   "Keep the game's files and the table here; a folder that holds a campaign goes on with it");
    CLI11_PARSE(cli, argc, argv);
    ember::campaign::Campaign campaign(options, std::cout);
    return campaign.Run();
  } catch (const std::exception& error) {
    std::cerr << "campaign: " << error.what() << "\n";
    return 1;
  }
}
