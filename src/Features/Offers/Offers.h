#pragma once

#include "Shared/SettingsID.h"
#include "User/Components/UserShopData.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class IAPSettings;
class IAPSettings_LimitedOffer;

namespace Ostrel::Game
{

// The four popup kinds an offer run is shown with.
enum class EOfferPopup : int32_t
{
    SailorBundle = 0,
    HMSVictory = 1,
    ExplorationPack = 2,
    VIP = 3,
};

// What the offer scheduler reads of the game and asks of its screens.
class IOffersWorld
{
public:
    virtual ~IOffersWorld() = default;

    virtual bool ShopUnlocked() const = 0;
    // A screen is open or a mini-game owns the screen: the tick is lost.
    virtual bool Quiet() const = 0;
    // Seconds of total play (the global GameplayTime counter).
    virtual double PlayTime() const = 0;
    virtual bool IsVIP() const = 0;
    // The player's shop records; nullptr without a player.
    virtual UserShopData* Shop() const = 0;
    virtual const IAPSettings* Product(const Shared::SettingsID& id) const = 0;
    // Opens the popup of that kind over the screen below and hands it the run; false when it could
    // not be opened.
    virtual bool OpenPopup(EOfferPopup kind, const UserShopData::LimitedOffer& offer,
                           const IAPSettings_LimitedOffer& settings) = 0;
    // An offer started or its popup opened: the HUD's offer buttons refresh sooner.
    virtual void OffersChanged() = 0;
};

// The scheduler of the time-limited offers. Every 10 s of play (the first check 6 s after the
// start) it starts the silent offers that are due (shown only in the shop and on the HUD buttons)
// and opens at most one offer popup: the VIP pass, then the numbered bundles, each following the
// one before it after a gap of days or after its own play time. A popup shows at most once per run
// of the game; at most one exclusive offer runs at a time. Forced calls (the HUD's VIP button)
// skip the schedule but never the shop's unlock. The run records live in the player's shop data.
// One instance (Instance()), made by the offers' part; main thread only.
class Offers
{
public:
    static constexpr float FIRST_CHECK = 6.0f;
    static constexpr float UPDATE_PERIOD = 10.0f;
    static constexpr int64_t OFFER2_GAP = 86400;
    static constexpr int64_t OFFER3_GAP = 172800;
    static constexpr int64_t OFFER4_GAP = 432000;

    explicit Offers(IOffersWorld& world);
    ~Offers();
    Offers(const Offers&) = delete;
    Offers& operator=(const Offers&) = delete;

    static Offers* Instance() { return s_Instance; }

    void GameUpdate(float deltaTime);

    bool ShowVIP(bool forced);
    bool ShowSailorBundle(bool forced);
    bool ShowHMSVictory(bool forced);
    bool ShowExplorationPack(bool forced);
    // Offer 4, shown with the popup of offers 2 and 4.
    bool ShowSoleilRoyal(bool forced);
    bool AddArtisanSuperBundle(bool forced);
    bool AddOfflineBoostBundle(bool forced);
    bool AddRemoveAds(bool forced);

    float Time2Update() const { return m_Time2Update; }
    const std::vector<Shared::SettingsID>& ShownOffers() const { return m_ShownOffers; }

    // Whether an exclusive offer is held back by another exclusive offer's active run.
    bool IsBlocked(const IAPSettings_LimitedOffer& settings) const;
    // A run record of the offer exists and its end plus the gap is not later than now.
    bool EndedAgo(const Shared::SettingsID& id, int64_t gapSeconds) const;

private:
    void Tick();
    // The offer settings of a fixed id; a missing one or one of the wrong kind is logged once.
    const IAPSettings_LimitedOffer* OfferOf(const Shared::SettingsID& id) const;
    bool Unlocked(const IAPSettings_LimitedOffer& settings) const;
    bool UnlockedByOwnTime(const IAPSettings_LimitedOffer& settings) const;
    bool Add(bool forced, const IAPSettings_LimitedOffer* settings);
    bool Show(bool forced, EOfferPopup kind, const IAPSettings_LimitedOffer* settings);
    bool ShowAfter(bool forced, EOfferPopup kind, const Shared::SettingsID& id,
                   const Shared::SettingsID& previous, int64_t gapSeconds);

    static inline Offers* s_Instance = nullptr;
    IOffersWorld& m_World;
    float m_Time2Update = FIRST_CHECK;
    std::vector<Shared::SettingsID> m_ShownOffers;
    mutable std::set<std::string> m_Reported;
};

} // namespace Ostrel::Game
