/*
 * Decides at intervals which time-limited offers to start and which popup, if any, to open. Tick
 * calls one entry point per offer; each looks up its settings with OfferOf, tests its own
 * conditions and ends in Add, which starts a run silently, or in Show, which also opens a popup.
 * The runs are kept in the player's shop data, while m_ShownOffers remembers opened popups only
 * for the life of this object.
 */
#include "Features/Offers/Offers.h"

#include "Shared/Log.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Utils/CachedDateTime.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
}

Offers::Offers(IOffersWorld& world) : m_World(world)
{
    m_ShownOffers.reserve(2);
    // The first living instance keeps the place; a second one neither replaces it nor clears it
    // when destroyed.
    if (s_Instance == nullptr)
        s_Instance = this;
}

Offers::~Offers()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void Offers::GameUpdate(float deltaTime)
{
    m_Time2Update -= deltaTime;
    if (m_Time2Update > 0.0f)
        return;
    // Set before the Quiet test, so a quiet moment costs a full 10 s wait rather than a retry on
    // the next frame.
    m_Time2Update = UPDATE_PERIOD;
    if (!m_World.Quiet())
        Tick();
}

void Offers::Tick()
{
    // The three silent adds are independent. The popup chain after them stops at the first call
    // that returns true, so its order is the priority, and a popup that is not due or fails to
    // open passes the turn on.
    AddArtisanSuperBundle(false);
    AddOfflineBoostBundle(false);
    AddRemoveAds(false);
    (void)(ShowVIP(false) || ShowSailorBundle(false) || ShowHMSVictory(false) || ShowExplorationPack(false) ||
           ShowSoleilRoyal(false));
}

const IAPSettings_LimitedOffer* Offers::OfferOf(const Shared::SettingsID& id) const
{
    const IAPSettings* product = m_World.Product(id);
    const auto* offer = dynamic_cast<const IAPSettings_LimitedOffer*>(product);
    const bool vipKind =
        id != IAPSettings::VIP_PASS || dynamic_cast<const IAPSettings_VIP*>(product) != nullptr;
    if (offer != nullptr && vipKind)
        return offer;
    // insert reports true only for a new id, so the repeated checks log each bad id once.
    if (m_Reported.insert(id.ToString()).second)
    {
        Shared::Log::ErrorAlways(
            "Offers: '" + id.ToString() +
            (product == nullptr ? "' has no settings" : "' is not an offer of its kind") +
            "; the offer is not available");
    }
    return nullptr;
}

bool Offers::Unlocked(const IAPSettings_LimitedOffer& settings) const
{
    return m_World.PlayTime() >= double(settings.GameplayTimeUnlock);
}

bool Offers::UnlockedByOwnTime(const IAPSettings_LimitedOffer& settings) const
{
    // A play time of 0 means no own time; without this test Unlocked would be true at once and
    // ShowAfter would not wait for its gap.
    return settings.GameplayTimeUnlock > 0 && Unlocked(settings);
}

bool Offers::EndedAgo(const Shared::SettingsID& id, int64_t gapSeconds) const
{
    // A gap of 86400 s becomes 864,000,000,000 ticks. Without a record the answer is false, so an
    // offer that never ran does not release its follower.
    UserShopData* shop = m_World.Shop();
    const UserShopData::LimitedOffer* offer =
        shop != nullptr ? shop->GetLimitedOffer(id.ToString()) : nullptr;
    // Compared as a difference, so that no end date, however far, overflows the calendar.
    return offer != nullptr && (CachedDateTime::Now() - offer->End).Ticks() >= gapSeconds * TICKS_PER_SECOND;
}

bool Offers::IsBlocked(const IAPSettings_LimitedOffer& settings) const
{
    UserShopData* shop = m_World.Shop();
    if (!settings.Exclusive || shop == nullptr)
        return false;
    const Shared::DateTime now = CachedDateTime::Now();
    for (const UserShopData::LimitedOffer* offer : shop->GetLimitedOffers())
    {
        // An offer does not block itself, and a run whose end equals now no longer counts.
        if (offer->ID == settings.ID.ToString() || !(offer->End > now))
            continue;
        const auto* other =
            dynamic_cast<const IAPSettings_LimitedOffer*>(m_World.Product(Shared::SettingsID(offer->ID)));
        if (other != nullptr && other->Exclusive)
            return true;
    }
    return false;
}

bool Offers::Add(bool forced, const IAPSettings_LimitedOffer* settings)
{
    UserShopData* shop = m_World.Shop();
    if (settings == nullptr || shop == nullptr || !m_World.ShopUnlocked())
        return false;
    // Forcing skips the play time and the exclusivity, but the test below still leaves a running
    // offer as it is.
    if (!forced && (!Unlocked(*settings) || IsBlocked(*settings)))
        return false;
    const UserShopData::LimitedOffer* running = shop->GetLimitedOffer(settings->ID.ToString());
    if (running != nullptr && running->End > CachedDateTime::Now())
        return false;
    if (shop->AddLimitedOffer(settings, forced) == nullptr)
        return false;
    m_World.OffersChanged();
    return true;
}

bool Offers::Show(bool forced, EOfferPopup kind, const IAPSettings_LimitedOffer* settings)
{
    UserShopData* shop = m_World.Shop();
    if (settings == nullptr || shop == nullptr || !m_World.ShopUnlocked())
        return false;
    const bool shown =
        std::find(m_ShownOffers.begin(), m_ShownOffers.end(), settings->ID) != m_ShownOffers.end();
    if (!forced && (shown || IsBlocked(*settings)))
        return false;
    const UserShopData::LimitedOffer* offer = shop->AddLimitedOffer(settings, forced);
    if (offer == nullptr || !m_World.OpenPopup(kind, *offer, *settings))
        return false;
    // Noted only after the popup opened, so a failed opening can be tried again on a later tick; a
    // forced repeat adds no second entry.
    if (!shown)
        m_ShownOffers.push_back(settings->ID);
    m_World.OffersChanged();
    return true;
}

bool Offers::ShowAfter(bool forced, EOfferPopup kind, const Shared::SettingsID& id,
                       const Shared::SettingsID& previous, int64_t gapSeconds)
{
    const IAPSettings_LimitedOffer* settings = OfferOf(id);
    if (settings == nullptr)
        return false;
    // Either way in is enough: the previous offer ended long enough ago, or this offer's own play
    // time was reached.
    if (!forced && !EndedAgo(previous, gapSeconds) && !UnlockedByOwnTime(*settings))
        return false;
    return Show(forced, kind, settings);
}

bool Offers::ShowVIP(bool forced)
{
    const IAPSettings_LimitedOffer* settings = OfferOf(IAPSettings::VIP_PASS);
    if (settings == nullptr)
        return false;
    if (!forced)
    {
        UserShopData* shop = m_World.Shop();
        // A record counts even when its run has long ended, so the pass comes up unprompted only
        // while it has none.
        const bool everRun = shop != nullptr && shop->GetLimitedOffer(settings->ID.ToString()) != nullptr;
        if (m_World.IsVIP() || everRun || !Unlocked(*settings))
            return false;
    }
    return Show(forced, EOfferPopup::VIP, settings);
}

bool Offers::ShowSailorBundle(bool forced)
{
    const IAPSettings_LimitedOffer* settings = OfferOf(IAPSettings::LIMITED_OFFER_O1);
    if (settings == nullptr || (!forced && !Unlocked(*settings)))
        return false;
    return Show(forced, EOfferPopup::SailorBundle, settings);
}

bool Offers::ShowHMSVictory(bool forced)
{
    return ShowAfter(forced, EOfferPopup::HMSVictory, IAPSettings::LIMITED_OFFER_O2,
                     IAPSettings::LIMITED_OFFER_O1, OFFER2_GAP);
}

bool Offers::ShowExplorationPack(bool forced)
{
    return ShowAfter(forced, EOfferPopup::ExplorationPack, IAPSettings::LIMITED_OFFER_O3,
                     IAPSettings::LIMITED_OFFER_O2, OFFER3_GAP);
}

bool Offers::ShowSoleilRoyal(bool forced)
{
    // Follows offer 2, not offer 3: once offer 2 has ended, offer 3 is due after 172800 s (2 days)
    // and this one after 432000 s (5 days).
    return ShowAfter(forced, EOfferPopup::HMSVictory, IAPSettings::LIMITED_OFFER_O4,
                     IAPSettings::LIMITED_OFFER_O2, OFFER4_GAP);
}

bool Offers::AddArtisanSuperBundle(bool forced)
{
    return Add(forced, OfferOf(IAPSettings::LIMITED_OFFER_O5));
}

bool Offers::AddOfflineBoostBundle(bool forced)
{
    return Add(forced, OfferOf(IAPSettings::OFFLINE_SUPERBOOST));
}

bool Offers::AddRemoveAds(bool forced)
{
    return Add(forced, OfferOf(IAPSettings::REMOVE_ADS));
}

} // namespace Ostrel::Game
