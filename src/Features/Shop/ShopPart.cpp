/*
 * Connects the shop to the rest of the game: it binds the product catalogue and the shop screen to
 * the player, gives the spend flow its view of the store and popups, and sells products from
 * outside the shop screen. The part installs the purchase services on waking, binds the player at
 * the set-up, and undoes both in its destructor. A sale first asks the grant step whether the
 * product can be granted, then goes either to the store or through TradeUtils. The catalogue and
 * the main GUI are looked up at each use and may be null.
 */
#include "Features/Shop/ShopPart.h"

#include "Features/Shop/GuiIAPShopScreen.h"
#include "Features/Shop/IAPManager.h"
#include "Features/Shop/ShopBuilders.h"
#include "Features/Shop/ShopPopups.h"
#include "Features/Shop/ShopRules.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IPurchaseServices.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/TradeUtils.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "Utils/GameOptions.h"
#include "Utils/TextDatabase.h"

namespace Ostrel::Game
{
namespace
{
class ShopPurchaseServices final : public IPurchaseServices
{
public:
    bool IsOnline() const override { return OnlineStatus::Value(); }
    bool IsStoreAvailable() const override { return IAPManager::IsAvailable(); }
    bool GemConfirm() const override { return GameOptions::GemConfirm; }
    // Without a main GUI this returns false and the answer is neither moved nor called; otherwise
    // the answer belongs to the main GUI's handler.
    bool NotEnoughHardCurrency(const Currency& cost, Answer answer) override
    {
        GuiGameMain* main = GuiGameMain::Instance();
        return main != nullptr && main->NotEnoughHardCurrency(cost, std::move(answer));
    }
    void ConfirmGemSpend(const LargeNumber& gemAmount, std::string_view confirmationText,
                         Answer answer) override
    {
        // With no main GUI or no popup nobody could answer, so the spend is declined at once,
        // before this call returns. Otherwise the popup owns the answer and gives it later.
        GuiGameMain* main = GuiGameMain::Instance();
        auto* popup = main != nullptr ? main->OpenScreen<SpendGemConfirmPopup>(false) : nullptr;
        if (popup == nullptr)
        {
            answer(false);
            return;
        }
        popup->SetData(gemAmount, confirmationText, std::move(answer));
    }
};

// The catalogue as a part of the game, bound to the player from the set-up on.
class ShopGamePart final : public IGamePart
{
public:
    // Keeps a reference to the owner's pointer, not the user, because the player may be loaded
    // after the part is made. The referenced unique_ptr must outlive the part.
    explicit ShopGamePart(const std::unique_ptr<User>& player) : m_Player(player) {}
    ~ShopGamePart() override
    {
        // The destructor's body runs before m_Catalogue is destroyed, so the grant step loses its
        // user while this part's catalogue still exists.
        ShopPart::Uninstall(GuiGameMain::Instance());
        if (m_PurchasesInstalled)
            GameServices::SetPurchases(nullptr);
    }

    // The spend flow reaches the store and the screens from the player's load on.
    void GameAwake() override
    {
        GameServices::SetPurchases(ShopPart::MakePurchaseServices());
        m_PurchasesInstalled = true;
    }
    void GameSetUp() override
    {
        // The player is bound before Initialize, so the grant step already has its user for
        // whatever Initialize sets off.
        if (m_Player)
            ShopPart::Install(GuiGameMain::Instance(), *m_Player);
        m_Catalogue.Initialize();
    }

private:
    const std::unique_ptr<User>& m_Player;
    IAPManager m_Catalogue;
    bool m_PurchasesInstalled = false;
};
} // namespace

std::unique_ptr<IGamePart> ShopPart::Make(const std::unique_ptr<User>& player)
{
    return std::make_unique<ShopGamePart>(player);
}

void ShopPart::Install(GuiGameMain* main, User& user)
{
    IAPManager* catalogue = IAPManager::Instance();
    if (catalogue != nullptr)
        catalogue->Grant().SetUser(&user);
    if (main == nullptr)
        return;
    if (auto* shop = FeatureScreen(*main, &ShopBuilders::BuildShopScreen))
    {
        shop->SetModel(&user);
        main->SetShopScreen<GuiIAPShopScreen>();
    }
    FeatureScreen(*main, &ShopBuilders::BuildSpendGemConfirmPopup);
    FeatureScreen(*main, &ShopBuilders::BuildMissingCoalConfirmPopup);
    FeatureScreen(*main, &ShopBuilders::BuildPurchaseDonePopup);
}

void ShopPart::Uninstall(GuiGameMain* main)
{
    if (IAPManager* catalogue = IAPManager::Instance())
        catalogue->Grant().SetUser(nullptr);
    if (main == nullptr)
        return;
    if (auto* shop = FeatureScreen<GuiIAPShopScreen>(*main, nullptr))
        shop->SetModel(nullptr);
}

std::shared_ptr<IPurchaseServices> ShopPart::MakePurchaseServices()
{
    return std::make_shared<ShopPurchaseServices>();
}

// The callback finished must hold a function, since the paths here call it unchecked. The product
// is captured by reference for the game-currency path, so it has to stay alive until the spend is
// answered.
void ShopPart::Sell(const IAPSettings& product,
                    std::shared_ptr<const GeneralRewardHelper::RewardList> rewards, std::string source,
                    std::function<void(bool)> finished, GeneralRewardHelper::CurrencyClaim claim)
{
    IAPManager* catalogue = IAPManager::Instance();
    ShopGrant::Contents contents{std::move(rewards), std::move(source)};
    // Asked before either payment path starts, so a product the grant step turns down is never
    // charged for.
    if (catalogue == nullptr || !catalogue->Grant().CanGrant(product))
    {
        finished(false);
        return;
    }
    if (!ShopRules::IsGameCurrency(product))
    {
        catalogue->BuyProductID(product.ID.ToString(), std::move(finished), std::move(claim),
                                std::move(contents));
        return;
    }
    // An ID of zero or below means no text of the product's own; SpendGemConfirmPopup replaces an
    // empty text with its default.
    const std::string text = product.BuyConfirmationID > 0
                                 ? Shared::TextDatabase::Localize(product.BuyConfirmationID)
                                 : std::string();
    TradeUtils::TryBuy(product.InGamePrice, text, product.ID.ToString(),
                       [&product, contents = std::move(contents), finished = std::move(finished),
                        claim = std::move(claim)](EPurchaseResult result)
                       {
                           // The answer may come after Sell has returned, so the manager is looked
                           // up again rather than captured.
                           IAPManager* manager = IAPManager::Instance();
                           const bool granted = result == EPurchaseResult::Success && manager != nullptr &&
                                                manager->Grant().Grant(product, {}, claim, &contents);
                           finished(granted);
                       });
}

bool ShopPart::StoreAvailable()
{
    return IAPManager::IsAvailable();
}

std::string ShopPart::LocalizedPrice(std::string_view productID)
{
    const IAPManager* catalogue = IAPManager::Instance();
    return catalogue != nullptr ? catalogue->GetLocalizedPrice(productID) : std::string();
}

void ShopPart::ShowPurchaseDone()
{
    GuiIAPShopScreen::ShowPurchaseDoneDialog(false);
}

} // namespace Ostrel::Game
