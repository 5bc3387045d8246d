/*
 * Keeps the use count, last use and block of one offer, and works out from them whether it can be
 * offered, what kind it is and how far its show time has run. Load copies the saved values in and
 * Record copies the current ones back, so a changed field reaches the save record only through
 * Record.
 */
#include "Plugins/AdSlot/AdSlotRealItem.h"

#include "Shared/SettingsID.h"

#include <algorithm>

namespace Ostrel::Game
{

AdSlotRealItem::AdSlotRealItem(const GuiAdSlotDefinition& definition)
    : Definition(definition), ShowDuration(definition.ShowDuration)
{
}

void AdSlotRealItem::Load(const AdSlotItem& saved)
{
    SaveLoadItem = saved;
    UseCount = saved.UseCount;
    LastUsed = saved.LastUsed;
    BlockedUntil = saved.BlockedUntil;
}

void AdSlotRealItem::CountUnlockedAnimal(bool animalUnlocked)
{
    // A count above 0 is kept. This must run after Load, which would overwrite the count.
    if (IsAnimal() && animalUnlocked && UseCount == 0)
        UseCount = 1;
}

bool AdSlotRealItem::IsReady(const Shared::DateTime& utcNow, double gameplayTime) const
{
    // A block that ends exactly now no longer holds.
    if (BlockedUntil > utcNow)
        return false;
    if (IsOneTime())
        return UseCount <= 0 && gameplayTime > Definition.OneTimeRewardGameTime;
    return UseCount < Definition.DailyLimit;
}

void AdSlotRealItem::UpdateDailyLimit(const Shared::DateTime& localNow)
{
    // An animal, once unlocked, stays so: its use is never given back (the world record's unlock
    // flag is written from it).
    if (IsOneTime() || IsAnimal())
        return;
    // The year is compared too, because day 40 of two different years is not the same day.
    const bool otherDay = LastUsed.DayOfYear() != localNow.DayOfYear() || LastUsed.Year() != localNow.Year();
    // Only a count that changes needs saving: an offer not used since an earlier day stays at 0.
    if (otherDay && UseCount != 0)
    {
        UseCount = 0;
        IsDirty = true;
    }
}

AdSlotOfferKind AdSlotRealItem::Kind() const
{
    if (IsAnimal())
        return AdSlotOfferKind::Animal;
    const GeneralRewardDefinition& reward = Definition.Reward;
    // Tested before the booster: a reward with both a multiplier and a booster is Other.
    if (reward.Multiplier > 0)
        return AdSlotOfferKind::Other;
    if (static_cast<bool>(reward.Booster))
        return AdSlotOfferKind::Booster;
    if (reward.PortProduction > 0.0f || reward.WorldProduction > 0.0f || !reward.Currency.Amount().IsZero())
        return AdSlotOfferKind::Currency;
    return AdSlotOfferKind::Other;
}

float AdSlotRealItem::ShowProgress(float sceneSeconds) const
{
    if (!HasShowStart() || ShowDuration <= 0.0f)
        return 0.0f;
    // Shown at second 100 for 30 seconds, the offer gives 0.5 at second 115 and is held at 1 from
    // second 130.
    return std::clamp((sceneSeconds - ShowCoolldownStart) / ShowDuration, 0.0f, 1.0f);
}

const AdSlotItem& AdSlotRealItem::Record()
{
    if (!SaveLoadItem)
    {
        SaveLoadItem.emplace();
        SaveLoadItem->UID = Definition.UID;
    }
    SaveLoadItem->UseCount = UseCount;
    SaveLoadItem->LastUsed = LastUsed;
    SaveLoadItem->BlockedUntil = BlockedUntil;
    return *SaveLoadItem;
}

} // namespace Ostrel::Game
