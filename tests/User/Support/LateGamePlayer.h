#pragma once

#include "Shared/SettingsID.h"
#include "User/Components/PlayerComponents.h"

// A whole player of the late game in the nine real components, for the round trips and the save
// benchmark: it runs on the shipped settings (and lengthens a few of them).
namespace UserTest
{

extern const Ostrel::Shared::SettingsID MEADOWBAY;
extern const Ostrel::Shared::SettingsID SEABROOK;
extern const Ostrel::Shared::SettingsID KABANA;
extern const Ostrel::Shared::SettingsID BLACKROCK;

// Four towns (three available with docks, captains and chests; one that can be unlocked),
// boosters, artifacts, expeditions, a race, the tutorial, ad offers, stored ships and parts,
// shop records, statistics, quests, a claimed cloud reward and preferences.
void BuildLateGamePlayer(Ostrel::Game::PlayerParts player);

} // namespace UserTest
