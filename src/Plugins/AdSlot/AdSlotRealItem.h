#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Data/AdSlotItem.h"
#include "Simulation/Settings/GuiAdSlotDefinition.h"

#include <cstdint>
#include <optional>

namespace Ostrel::Game
{

// What an ad slot offer gives, as its reward definition says (the first matching kind, as the
// reward model decides): an animal unlock, a currency (coins, gems, or coins worth some
// production), a booster, or anything else.
enum class AdSlotOfferKind : int32_t
{
    Animal,
    Currency,
    Booster,
    Other,
};

// The run-time state of one offer of the ad slot (one per definition, in definition order): how
// often it was used, when last (local time, for the daily limit), until when it is blocked (UTC),
// and when it was first shown (game seconds since the main scene loaded; -1 = not shown).
class AdSlotRealItem
{
public:
    explicit AdSlotRealItem(const GuiAdSlotDefinition& definition);

    // Takes the saved use of this offer.
    void Load(const AdSlotItem& saved);
    // On construction and on load: an animal offer whose animal the game already has, and that
    // was never used, counts as used once.
    void CountUnlockedAnimal(bool animalUnlocked);

    // Not blocked, and either a one-time offer never used once the gameplay time has passed its
    // threshold, or an ordinary offer below its daily limit.
    bool IsReady(const Shared::DateTime& utcNow, double gameplayTime) const;
    // Ordinary reward offers: on another local day than the last use, the day's count starts again
    // (one-time and animal offers are used for good).
    void UpdateDailyLimit(const Shared::DateTime& localNow);

    bool IsOneTime() const { return Definition.OneTimeReward; }
    bool IsAnimal() const { return Definition.AnimalUnlock != GuiAdSlotAnimalUnlock::INVALID; }
    AdSlotOfferKind Kind() const;
    // Whether the offer was shown and since when.
    bool HasShowStart() const { return ShowCoolldownStart >= 0.0f; }
    // The passed fraction of the show time, 0..1; 0 without a show start or a show time.
    float ShowProgress(float sceneSeconds) const;

    // The save record, made with the offer's UID on first use, with the current use copied in.
    const AdSlotItem& Record();

    bool IsDirty = false;
    GuiAdSlotDefinition Definition;
    int32_t UseCount = 0;
    Shared::DateTime LastUsed;
    Shared::DateTime BlockedUntil;
    std::optional<AdSlotItem> SaveLoadItem;
    float ShowCoolldownStart = -1.0f;
    float ShowDuration = 0.0f;
};

} // namespace Ostrel::Game
