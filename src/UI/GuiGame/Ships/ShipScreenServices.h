#pragma once

#include "Plugins/Ads/EAdsPlacement.h"
#include "Shared/SettingsID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ShipSettings;

namespace Ostrel::Game
{

class GuiGame;
class UserData;
class UserStorage;

// What the ship choice and repaint screens reach of the player and of the screens of later
// subsystems (the shop, the gift popup), behind one narrow interface. The screens reach it through
// their manager's host (IScreenHost::Ships): the game root's is over the loaded player
// (PlayerShipScreenServices), the plain default over a player kept in memory. Main thread only.
class IShipScreenServices
{
public:
    // The gift popup's answer: the gifted ship and the blueprint parts it gives.
    using GiftClaimed = std::function<void(ShipSettings& reward, int32_t blueprintCount)>;

    virtual ~IShipScreenServices() = default;

    virtual bool IsVIP() const = 0;
    // The player's one free repaint was used; once set it stays set.
    virtual bool FreeRepaintUsed() const = 0;
    virtual void SetFreeRepaintUsed() = 0;
    // The ships the shop currently sells at a discount.
    virtual std::vector<Shared::SettingsID> ShipsInDiscount() const = 0;
    // The next instance number for a ship of that kind from the player's item storage.
    virtual uint32_t NextShipUID(const Shared::SettingsID& ship) = 0;
    // Blueprint parts toward a ship into the player's storage (full sets become ships).
    virtual void AddBlueprint(const Shared::SettingsID& ship, int32_t count) = 0;
    // The tutorial's exclusive-ship gift was claimed (its blueprints added in this frame): the
    // player's tutorial record moves past the gift in the same frame, so no save holds the one
    // without the other. Default: nothing is recorded.
    virtual void MarkExclusiveShipGiftClaimed() {}

    // The shop screen scrolled to its limited offers, hiding the screen below. Default: no shop
    // exists yet, nothing opens.
    virtual void OpenLimitedOfferShop(GuiGame& /*gui*/) {}
    // Presents a gifted exclusive ship (a variant of it named forcedName) and answers claimed when
    // the presentation closes. Default: there is no gift popup yet, so the gift is claimed at once
    // with the ship's full blueprint count (the player never loses it).
    virtual void PresentExclusiveShipGift(GuiGame& gui, ShipSettings& gift, int32_t forcedName,
                                          GiftClaimed claimed);

    // The rewarded ads as the repaint screen uses them. Default: the ads manager.
    virtual bool IsRewardedVideoAvailable() const;
    virtual bool IsRewardedVideoReady() const;
    virtual void ShowRewardedVideo(EAdsPlacement placement, std::function<void(bool)> onFinished);
};

// The services over a player's profile and item storage (not owned: the save root keeps them).
class PlayerShipScreenServices : public IShipScreenServices
{
public:
    PlayerShipScreenServices(UserData& data, UserStorage& storage) : m_Data(data), m_Storage(storage) {}

    bool IsVIP() const override;
    bool FreeRepaintUsed() const override;
    void SetFreeRepaintUsed() override;
    std::vector<Shared::SettingsID> ShipsInDiscount() const override;
    uint32_t NextShipUID(const Shared::SettingsID& ship) override;
    void AddBlueprint(const Shared::SettingsID& ship, int32_t count) override;

private:
    UserData& m_Data;
    UserStorage& m_Storage;
};

// The services over a profile and an item storage of their own, kept in memory.
class MemoryShipScreenServices final : public PlayerShipScreenServices
{
public:
    MemoryShipScreenServices();
    ~MemoryShipScreenServices() override;

private:
    struct Parts;
    explicit MemoryShipScreenServices(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> m_Parts;
};

} // namespace Ostrel::Game
