#pragma once

#include "Plugins/AdSlot/AdSlotSchedule.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"

#include <functional>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

class DataWorld;
class User;
class UserData;

// What the ad widgets, the feedback screen and the rate-me popups reach of the game above the
// screens: the save root, the player, and the reward grant of the meta features. The game root
// installs the save root at start-up (SetUser) and resets it when it ends; tests do the same. Until then the
// player is the ads host's, there is no world record and no packed state, and rewards are granted by the
// installed reward model without a port. Main thread only.
class GuiAdsServices
{
public:
    // The save root (nullptr: none).
    static void SetUser(User* user);
    static User* GetUser();
    // The player: the save root's profile, else the ads host's; nullptr while none is loaded.
    static UserData* Player();
    // The save root's world record, or nullptr.
    static DataWorld* World();
    // Whether the player bought ad removal (false without a player).
    static bool PlayerHasAdsRemoved();
    // The global gameplay seconds (0 without counters).
    static double GameplayTime();
    // Packs the player's state for a feedback report and hands it with the text to the cloud when
    // the cloud is ready (the save root's SendFeedback); "" without a save root.
    static std::string PackFeedback(std::string_view feedback);

    // Grants one reward alone, with the source and no port, reporting each currency granted: the
    // installed reward model makes the reward without a port and grants it; a currency amount of the
    // definition is reported as granted (production amounts need a port and grant nothing here).
    static void ClaimReward(const GeneralRewardDefinition& reward, std::string_view source,
                            const IAdSlotServices::CurrencyClaimed& onCurrency);

    // Everything back to the defaults.
    static void Reset();
};

} // namespace Ostrel::Game
