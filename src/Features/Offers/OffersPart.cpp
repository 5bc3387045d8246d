/*
 * Connects the offer scheduler, the HUD's offer column and the four popups to the running game.
 * One adapter answers the scheduler's questions from the player, the settings and the main GUI;
 * the game part owns that adapter, the scheduler and the host they share. Set-up places the popups
 * and the column in the main GUI and gives them callbacks into the part, and each update steps the
 * scheduler. Those callbacks capture a raw pointer to the part, so its destructor has to take them
 * out again.
 */
#include "Features/Offers/OffersPart.h"

#include "Features/Offers/GuiOfferPopup.h"
#include "Features/Offers/GuiOffers.h"
#include "Features/Offers/Offers.h"
#include "Features/Offers/OffersBuilders.h"
#include "Plugins/Ads/AdsManager.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/User.h"
#include "Utils/CachedDateTime.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{
namespace
{
// The scheduler's view of the running game: the player's records, the unlocks, the main GUI.
class OffersWorld final : public IOffersWorld
{
public:
    // Both arguments are kept as references, so the owning pointer and the host must outlive this
    // object.
    OffersWorld(const std::unique_ptr<User>& player, IOffersHost& host) : m_Player(player), m_Host(host) {}

    bool ShopUnlocked() const override { return GameServices::Unlocks().ShopUnlocked(); }
    // Without a main GUI only the mini-game check decides, so a missing GUI does not by itself
    // make the offers quiet.
    bool Quiet() const override
    {
        const GuiGameMain* main = GuiGameMain::Instance();
        return (main != nullptr && main->Top() != nullptr) || m_Host.MiniGameRunning();
    }
    // A missing player or missing statistics counts as 0 played, which keeps a VIP pass with a
    // positive unlock time out of its slot.
    double PlayTime() const override
    {
        UserStatistics* statistics = m_Player ? m_Player->Get<UserStatistics>() : nullptr;
        return statistics != nullptr ? statistics->Global().GameplayTime.Value() : 0.0;
    }
    bool IsVIP() const override
    {
        const UserData* data = Data();
        return data != nullptr && data->IsVIP();
    }
    UserShopData* Shop() const override
    {
        UserData* data = Data();
        return data != nullptr ? &data->Shop() : nullptr;
    }
    const IAPSettings* Product(const Shared::SettingsID& id) const override
    {
        const GameSettings* settings = GameSettings::Instance();
        return settings != nullptr && settings->IAP ? settings->IAP->Get(id) : nullptr;
    }
    // Returns false when there is no main GUI or no popup came back, so the caller knows nothing
    // was shown. The data can only be set after opening, since OpenScreen is what yields the
    // popup.
    bool OpenPopup(EOfferPopup kind, const UserShopData::LimitedOffer& offer,
                   const IAPSettings_LimitedOffer& settings) override
    {
        GuiGameMain* main = GuiGameMain::Instance();
        if (main == nullptr)
            return false;
        GuiOfferPopup* popup = Open(*main, kind);
        if (popup != nullptr)
            popup->SetData(offer, settings);
        return popup != nullptr;
    }
    void OffersChanged() override { GuiOffers::ForceUpdate(); }

    UserData* Data() const { return m_Player ? m_Player->Get<UserData>() : nullptr; }

private:
    static GuiOfferPopup* Open(GuiGameMain& main, EOfferPopup kind)
    {
        switch (kind)
        {
        case EOfferPopup::SailorBundle:
            return main.OpenScreen<GuiOfferPopup_SailorBundle>(true);
        case EOfferPopup::HMSVictory:
            return main.OpenScreen<GuiOfferPopup_HMSVictory>(true);
        case EOfferPopup::ExplorationPack:
            return main.OpenScreen<GuiOfferPopup_ExplorationPack>(true);
        case EOfferPopup::VIP:
            return main.OpenScreen<GuiOfferPopup_VIP>(true);
        }
        // Reached only by a value outside the four cases; OpenPopup then reports false.
        return nullptr;
    }

    const std::unique_ptr<User>& m_Player;
    IOffersHost& m_Host;
};

class OffersGamePart final : public IGamePart
{
public:
    OffersGamePart(const std::unique_ptr<User>& player, std::unique_ptr<IOffersHost> host)
        : m_Host(std::move(host)), m_World(player, *m_Host), m_Offers(m_World)
    {
    }
    ~OffersGamePart() override { Uninstall(); }

    // With no main GUI nothing is installed and m_Installed stays false, which turns Uninstall
    // into a no-op.
    void GameSetUp() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            Install(*main);
    }
    void GameUpdate(float deltaTime, float /*unscaledDeltaTime*/) override { m_Offers.GameUpdate(deltaTime); }

private:
    // The popup type is deduced from the builder, so one template serves all four popups. The host
    // given to the popup holds m_Host's raw pointer and a lambda over this part; Uninstall must
    // clear it before either goes away.
    template <class Popup>
    void Bind(GuiGameMain& main, Popup* (*build)(Engine::Transform&))
    {
        if (Popup* popup = FeatureScreen(main, build))
            popup->SetHost({m_Host.get(), [this] { return NoInterstitials(); }});
    }
    void Install(GuiGameMain& main);
    void Uninstall();
    GuiOffers::Host ColumnHost();
    OffersRules::SlotFacts Facts(const IAPSettings& product) const;
    bool NoInterstitials() const;

    // The declaration order matters: m_World refers to *m_Host and m_Offers is built from m_World,
    // so each is constructed after the one it needs and destroyed before it.
    std::unique_ptr<IOffersHost> m_Host;
    OffersWorld m_World;
    Offers m_Offers;
    GuiOffers* m_Column = nullptr;
    bool m_Installed = false;
};

void OffersGamePart::Install(GuiGameMain& main)
{
    Bind(main, &OffersBuilders::BuildSailorBundle);
    Bind(main, &OffersBuilders::BuildHMSVictory);
    Bind(main, &OffersBuilders::BuildExplorationPack);
    Bind(main, &OffersBuilders::BuildVIP);
    // Set ahead of the slot check, because the popups already hold callbacks into this part even
    // when the column finds no slot.
    m_Installed = true;
    GuiActionBar* bar = main.Hud().ActionBar;
    Engine::GameObject* slot = bar != nullptr ? bar->GetParts().OffersObject : nullptr;
    if (slot == nullptr)
        return;
    // A column already in the slot is reused and only given a new host; one is built only when
    // none is found.
    m_Column = slot->GetComponentInChildren<GuiOffers>(true);
    if (m_Column == nullptr)
        m_Column = OffersBuilders::BuildColumn(slot->GetTransform());
    m_Column->SetHost(ColumnHost());
    bar->SetOffers(m_Column);
}

// Detaches the action bar and gives the column and popups empty hosts. It searches the main GUI as
// it stands now instead of relying on pointers kept since Install, and does nothing if that GUI is
// already gone.
void OffersGamePart::Uninstall()
{
    GuiGameMain* main = GuiGameMain::Instance();
    if (!m_Installed || main == nullptr)
        return;
    if (GuiActionBar* bar = main->Hud().ActionBar)
        bar->SetOffers(nullptr);
    if (GuiOffers* column = main->GetComponentInChildren<GuiOffers>(true))
        column->SetHost({});
    for (GuiOfferPopup* popup : main->GetComponentsInChildren<GuiOfferPopup>(true))
        popup->SetHost({});
}

GuiOffers::Host OffersGamePart::ColumnHost()
{
    GuiOffers::Host host;
    host.ShopUnlocked = [] { return GameServices::Unlocks().ShopUnlocked(); };
    host.Facts = [this](const IAPSettings& product) { return Facts(product); };
    // The VIP pass has its own popup, opened through the scheduler; a tap on another product opens
    // the shop at that product's category.
    host.Tap = [this](const IAPSettings& product)
    {
        if (product.ID == IAPSettings::VIP_PASS)
        {
            m_Offers.ShowVIP(true);
            return;
        }
        if (GuiGameMain* main = GuiGameMain::Instance())
            main->OpenShop(product.Category);
    };
    return host;
}

OffersRules::SlotFacts OffersGamePart::Facts(const IAPSettings& product) const
{
    OffersRules::SlotFacts facts;
    facts.ID = product.ID.ToString();
    // Only a limited offer carries an unlock time; for other products the cast gives null and the
    // unlock time becomes 0.
    const auto* offer = dynamic_cast<const IAPSettings_LimitedOffer*>(&product);
    facts.LimitedOffer = offer != nullptr;
    facts.GameplayTimeUnlock = offer != nullptr ? offer->GameplayTimeUnlock : 0;
    facts.IsVIP = m_World.IsVIP();
    facts.PlayTime = m_World.PlayTime();
    if (UserShopData* shop = m_World.Shop())
    {
        facts.FreeChestWait = shop->TimeToFreeChestAvailability();
        // Stays empty without a run record. A run that ended 5 seconds ago gives -5, which
        // TakesSlot refuses just like a missing run.
        if (const UserShopData::LimitedOffer* run = shop->GetLimitedOffer(facts.ID))
            facts.Remaining = (run->End - CachedDateTime::Now()).TotalSeconds();
    }
    return facts;
}

// True when the player was created in at least the minimal version for interstitials and some
// interstitial is enabled. Missing settings or player data give false.
bool OffersGamePart::NoInterstitials() const
{
    const GameSettings* settings = GameSettings::Instance();
    const UserData* data = m_World.Data();
    return settings != nullptr && settings->Generic != nullptr && data != nullptr &&
           data->CreatedInVersion() >= settings->Generic->interstitials.MinimalVersion &&
           AdsManager::IsAnyInterstitialEnabled();
}
} // namespace

// Takes over the host but only refers to the player's owning pointer, which must therefore outlive
// the returned part.
std::unique_ptr<IGamePart> OffersPart::Make(const std::unique_ptr<User>& player,
                                            std::unique_ptr<IOffersHost> host)
{
    return std::make_unique<OffersGamePart>(player, std::move(host));
}

} // namespace Ostrel::Game
