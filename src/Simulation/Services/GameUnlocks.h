/*
 * Keeps the feature gates of a run as plain flags in memory, behind an interface through which
 * gated code asks its questions. Most answers come straight from a stored flag, while the chest
 * and special ad slot answers are worked out on each call. Changes raise no event, so a reader
 * sees a new value only when it asks again. The highest ship category is the one value that cannot
 * be lowered; the stored flags can be switched both ways.
 */
#pragma once

#include "Simulation/Settings/ShipSettings.h"

namespace Ostrel::Game
{

// The game's feature unlock flags as every gated element reads them.
class IGameUnlocks
{
public:
    virtual ~IGameUnlocks() = default;

    // These queries are const and change nothing, so they can be asked as often as needed.
    virtual bool OfflineRewardUnlocked() const = 0;
    // True as soon as either chest kind is unlocked; ask the bronze or golden query when the kind
    // matters.
    virtual bool ChestsUnlocked() const = 0;
    virtual bool BronzeChestsUnlocked() const = 0;
    virtual bool GoldenChestsUnlocked() const = 0;
    virtual bool ExclusiveShipsUnlocked() const = 0;
    virtual bool SendFarmWorkerUnlocked() const = 0;
    virtual bool BoostFarmWorkerUnlocked() const = 0;
    virtual bool SendDockWorkerUnlocked() const = 0;
    virtual bool WaggonUnlocked() const = 0;
    virtual bool ProductionUpgradeUnlocked() const = 0;
    virtual bool DockUpgradeUnlocked() const = 0;
    virtual bool ShipRepaintUnlocked() const = 0;
    virtual bool ShipChangeUnlocked() const = 0;
    virtual bool StableUpgradeUnlocked() const = 0;
    virtual bool MapUnlocked() const = 0;
    virtual bool ExpeditionUnlocked() const = 0;
    virtual bool PiggyUnlocked() const = 0;
    virtual bool ShopUnlocked() const = 0;
    // Depends on the player's data and the settings, not on a stored flag, so its answer can
    // change without any call to this class.
    virtual bool SpecialAdSlotUnlocked() const = 0;
    virtual bool BirdUnlocked() const = 0;
    virtual bool SeaAnimalUnlocked() const = 0;
    virtual bool LeaderboardUnlocked() const = 0;
    virtual ShipSettings::ECategory MaxUnlockedShip() const = 0;
    // Raises MaxUnlockedShip to shipCategory when that is greater; it never goes down.
    virtual void ShipUnlocked(ShipSettings::ECategory shipCategory) = 0;
    // The interface carries just the bird, sea animal and ship writers. The other flags are set
    // through GameUnlocks itself, so code that holds only IGameUnlocks cannot change them. Passing
    // false locks the feature again.
    virtual void UnlockBird(bool unlocked) = 0;
    virtual void UnlockSeaAnimal(bool unlocked) = 0;
};

// The unlock flags of one run: all false and the tiny ships unlocked when made. They are not
// saved; the tutorial steps set them again from the saved progress at every start (through the
// setters), the ad slot passes the saved bird and sea animal values, and the docks report their
// ships' categories. Main thread only.
class GameUnlocks final : public IGameUnlocks
{
public:
    bool OfflineRewardUnlocked() const override { return m_OfflineRewardUnlocked; }
    // Bronze or golden chests.
    bool ChestsUnlocked() const override { return m_BronzeChestsUnlocked || m_GoldenChestsUnlocked; }
    bool BronzeChestsUnlocked() const override { return m_BronzeChestsUnlocked; }
    bool GoldenChestsUnlocked() const override { return m_GoldenChestsUnlocked; }
    bool ExclusiveShipsUnlocked() const override { return m_ExclusiveShipsUnlocked; }
    bool SendFarmWorkerUnlocked() const override { return m_SendFarmWorkerUnlocked; }
    bool BoostFarmWorkerUnlocked() const override { return m_BoostFarmWorkerUnlocked; }
    bool SendDockWorkerUnlocked() const override { return m_SendDockWorkerUnlocked; }
    bool WaggonUnlocked() const override { return m_WaggonUnlocked; }
    bool ProductionUpgradeUnlocked() const override { return m_ProductionUpgradeUnlocked; }
    bool DockUpgradeUnlocked() const override { return m_DockUpgradeUnlocked; }
    bool ShipRepaintUnlocked() const override { return m_ShipRepaintUnlocked; }
    bool ShipChangeUnlocked() const override { return m_ShipChangeUnlocked; }
    bool StableUpgradeUnlocked() const override { return m_StableUpgradeUnlocked; }
    bool MapUnlocked() const override { return m_MapUnlocked; }
    bool ExpeditionUnlocked() const override { return m_ExpeditionUnlocked; }
    bool PiggyUnlocked() const override { return m_PiggyUnlocked; }
    bool ShopUnlocked() const override { return m_ShopUnlocked; }
    // The player's prestige has reached the generic settings' AdSpecialUnlockFame.
    bool SpecialAdSlotUnlocked() const override;
    bool BirdUnlocked() const override { return m_BirdUnlocked; }
    bool SeaAnimalUnlocked() const override { return m_SeaAnimalUnlocked; }
    bool LeaderboardUnlocked() const override { return m_LeaderboardUnlocked; }
    ShipSettings::ECategory MaxUnlockedShip() const override { return m_MaxUnlockedShip; }
    // Keeps the maximum of the categories reported so far, starting from Tiny. Only a new
    // GameUnlocks object, such as the one GameServices::Reset makes, starts again from there.
    void ShipUnlocked(ShipSettings::ECategory shipCategory) override;
    void UnlockBird(bool unlocked) override { m_BirdUnlocked = unlocked; }
    void UnlockSeaAnimal(bool unlocked) override { m_SeaAnimalUnlocked = unlocked; }

    // The setters store the value as given, and false locks the feature again. Setting the same
    // value twice is harmless, which lets the tutorial steps repeat them at every start.
    void SetOfflineRewardUnlocked(bool value) { m_OfflineRewardUnlocked = value; }
    // Also moves ChestsUnlocked: with bronze true and golden false it answers true, and clearing
    // bronze then makes it false. With golden still true, clearing bronze leaves it true.
    void SetBronzeChestsUnlocked(bool value) { m_BronzeChestsUnlocked = value; }
    void SetGoldenChestsUnlocked(bool value) { m_GoldenChestsUnlocked = value; }
    void SetExclusiveShipsUnlocked(bool value) { m_ExclusiveShipsUnlocked = value; }
    void SetSendFarmWorkerUnlocked(bool value) { m_SendFarmWorkerUnlocked = value; }
    void SetBoostFarmWorkerUnlocked(bool value) { m_BoostFarmWorkerUnlocked = value; }
    void SetSendDockWorkerUnlocked(bool value) { m_SendDockWorkerUnlocked = value; }
    void SetWaggonUnlocked(bool value) { m_WaggonUnlocked = value; }
    void SetProductionUpgradeUnlocked(bool value) { m_ProductionUpgradeUnlocked = value; }
    void SetDockUpgradeUnlocked(bool value) { m_DockUpgradeUnlocked = value; }
    void SetShipRepaintUnlocked(bool value) { m_ShipRepaintUnlocked = value; }
    void SetShipChangeUnlocked(bool value) { m_ShipChangeUnlocked = value; }
    void SetStableUpgradeUnlocked(bool value) { m_StableUpgradeUnlocked = value; }
    void SetMapUnlocked(bool value) { m_MapUnlocked = value; }
    void SetExpeditionUnlocked(bool value) { m_ExpeditionUnlocked = value; }
    void SetPiggyUnlocked(bool value) { m_PiggyUnlocked = value; }
    void SetShopUnlocked(bool value) { m_ShopUnlocked = value; }
    void SetLeaderboardUnlocked(bool value) { m_LeaderboardUnlocked = value; }

private:
    // The initialisers are the whole starting state, as there is no constructor. A new flag needs
    // its own false here, or its value would be indeterminate in a fresh object.
    bool m_OfflineRewardUnlocked = false;
    bool m_BronzeChestsUnlocked = false;
    bool m_GoldenChestsUnlocked = false;
    bool m_ExclusiveShipsUnlocked = false;
    bool m_SendFarmWorkerUnlocked = false;
    bool m_BoostFarmWorkerUnlocked = false;
    bool m_SendDockWorkerUnlocked = false;
    bool m_WaggonUnlocked = false;
    bool m_ProductionUpgradeUnlocked = false;
    bool m_DockUpgradeUnlocked = false;
    bool m_ShipRepaintUnlocked = false;
    bool m_ShipChangeUnlocked = false;
    bool m_StableUpgradeUnlocked = false;
    bool m_MapUnlocked = false;
    bool m_ExpeditionUnlocked = false;
    bool m_PiggyUnlocked = false;
    bool m_ShopUnlocked = false;
    // Written through UnlockBird and UnlockSeaAnimal, not through a Set method as the other flags
    // are.
    bool m_BirdUnlocked = false;
    bool m_SeaAnimalUnlocked = false;
    bool m_LeaderboardUnlocked = false;
    // Compared by enumerator value in ShipUnlocked, so the order of the values in ECategory
    // decides which ship counts as higher.
    ShipSettings::ECategory m_MaxUnlockedShip = ShipSettings::ECategory::Tiny;
};

} // namespace Ostrel::Game
