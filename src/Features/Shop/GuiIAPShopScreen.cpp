/*
 * Runs the shop screen from product list to finished purchase. OnInitialize sorts the sellable
 * products by category once, and RefreshData then rebuilds the visible widgets from that list,
 * recycling them through per-kind caches. A press on a widget reaches OnBuyButton, which takes the
 * real-money or the game-currency path; both end in Finish, which refreshes the list and the
 * balances before it reports the result. The not-enough-gems offer picks a pack through
 * ScrollToGemItem and buys it by the same route. Callbacks that may outlive the screen hold a weak
 * reference to m_Alive and do nothing once it has expired.
 */
#include "Features/Shop/GuiIAPShopScreen.h"

#include "Features/Shop/IAPManager.h"
#include "Features/Shop/ShopGrant.h"
#include "Features/Shop/ShopPopups.h"
#include "Shared/Log.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/TradeUtils.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiNotEnoughPopup.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserData.h"
#include "User/User.h"
#include "Utils/FPSManager.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{
namespace
{
constexpr Engine::Vector2 FLYOVER_SPREAD{50.0f, 20.0f};
constexpr float FLYOVER_DELAY = 0.04f;
constexpr int32_t SHOP_FPS = 60;
constexpr int32_t FPS_RELEASE_FRAMES = 10;
// Frames a scroll target is kept while the list is laid out.
constexpr int32_t SCROLL_FRAMES = 3;
// How far the not-enough offer sits below the middle while the shop stays in view.
constexpr float NOT_ENOUGH_OFFSET = 215.0f;

// Leaves an object alone when it is already in the wanted state, and ignores null, so optional
// layout parts need no check by the callers.
void SetShown(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

// ShopItems returns a reference, so a category without an entry needs a vector that outlives the
// call.
const std::vector<GuiShopItem*> NO_ITEMS;
} // namespace

bool GuiIAPShopScreen::IsAvailable(const IAPSettings& settings, const UserData& user)
{
    return ShopRules::IsAvailable(settings, user);
}

// Looked up anew on each call rather than stored, because the catalogue may be gone by the time a
// purchase answers. Callers have to check for nullptr.
ShopGrant* GuiIAPShopScreen::Grant()
{
    IAPManager* catalogue = IAPManager::Instance();
    return catalogue != nullptr ? &catalogue->Grant() : nullptr;
}

const std::vector<GuiShopItem*>& GuiIAPShopScreen::ShopItems(IAPSettings::ECategory category) const
{
    const auto found = m_ShopItems.find(category);
    return found != m_ShopItems.end() ? found->second : NO_ITEMS;
}

// Collects the candidates only; whether the player may buy one now is decided at each RefreshData.
// The lists keep pointers into the settings, so the products must stay alive as long as they are
// used here.
void GuiIAPShopScreen::OnInitialize()
{
    m_AllSettings.clear();
    for (IAPSettings::ECategory category : ShopRules::CATEGORIES)
    {
        m_AllSettings[category].reserve(4);
        m_ShopItems[category].reserve(4);
    }
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->IAP)
        return;
    for (const IAPSettings* product : settings->IAP->GetAllOf(true))
    {
        // Products without a widget kind are dropped here, which is what lets RefreshData
        // dereference KindOf without checking it.
        if (product->Category != IAPSettings::ECategory::None && ShopRules::KindOf(*product))
            m_AllSettings[product->Category].push_back(product);
    }
}

void GuiIAPShopScreen::OnDeinitialize()
{
    for (auto& [category, items] : m_ShopItems)
        items.clear();
    m_FirstSufficientGemPack = nullptr;
}

// Puts the screen back to its plain state: no highlights, list at the top, frame visible, thanks
// popup not hiding what is before it. ShowNotEnoughPopup changes all of these, so it has to be
// called after the opening, or its settings would be overwritten here.
void GuiIAPShopScreen::OnPreopen()
{
    m_OnClose.Bind(m_Parts.CloseButton, [this] { Close(); });
    RefreshData(true);
    ScrollToCategory(IAPSettings::ECategory::None);
    FPSManager::Request(m_Alive, SHOP_FPS);
    SetFrameAlpha(1.0f);
    m_SuccessHidesPrevious = false;
}

// Shows the current balances. Finish calls it too, so that a purchase updates them while the
// screen stays open.
void GuiIAPShopScreen::OnActivated()
{
    const UserData* data = m_User != nullptr ? m_User->Get<UserData>() : nullptr;
    if (data == nullptr)
        return;
    if (m_Parts.SoftCurrency != nullptr)
        m_Parts.SoftCurrency->SetText(GuiStringBuilder::Get(data->SoftCurrency()));
    if (m_Parts.HardCurrency != nullptr)
        m_Parts.HardCurrency->SetText(GuiStringBuilder::Get(data->HardCurrency()));
}

// Undoes what OnPreopen set up: the frame rate request, made and released with the same m_Alive,
// and the close button's binding.
void GuiIAPShopScreen::OnClosed()
{
    FPSManager::Release(m_Alive, FPS_RELEASE_FRAMES);
    m_OnClose.Unbind();
}

void GuiIAPShopScreen::SetFrameAlpha(float alpha) const
{
    if (Frame() != nullptr)
        Frame()->SetAlpha(alpha);
}

// Takes a pooled widget of the kind first and asks the factory only when the cache is empty. The
// result is null when there is no factory or it makes nothing. The caller activates the widget
// after filling it.
GuiShopItem* GuiIAPShopScreen::TakeItem(ShopItemKind kind, Engine::Transform& parent)
{
    std::vector<GuiShopItem*>& cache = m_Caches[kind];
    if (cache.empty())
        return m_Parts.MakeItem ? m_Parts.MakeItem(kind, parent) : nullptr;
    GuiShopItem* item = cache.back();
    cache.pop_back();
    item->GetTransform().SetParent(&parent, false);
    return item;
}

// Only gem packs spread over several rows; the other categories use the first. With three packs
// per row, index 4 gives 4 / 3 = row 1. The row is clamped to the last one: index 7 gives row 2,
// but a group with two rows puts it in row 1.
Engine::Transform* GuiIAPShopScreen::ParentFor(IAPSettings::ECategory category, size_t index) const
{
    const auto found = m_Parts.Groups.find(category);
    if (found == m_Parts.Groups.end() || found->second.Rows.empty())
        return nullptr;
    const std::vector<Engine::Transform*>& rows = found->second.Rows;
    const size_t row = category == IAPSettings::ECategory::Gem ? index / ShopRules::GEMS_PER_ROW : 0;
    return rows[std::min(row, rows.size() - 1)];
}

// Works in two passes: all shown widgets go back to the caches first, then each category is filled
// again, so a widget freed by one category can serve another. Without player data nothing is
// listed and the containers are hidden. Widget pointers taken before a call may stand for another
// product afterwards.
void GuiIAPShopScreen::RefreshData(bool clearHighlight)
{
    for (IAPSettings::ECategory category : ShopRules::CATEGORIES)
    {
        std::vector<GuiShopItem*>& shown = m_ShopItems[category];
        // Returned in reverse because TakeItem pops from the back: widgets A, B, C of one kind go
        // in as C, B, A and come out as A, B, C again, keeping their display order.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        {
            (*it)->GetGameObject().SetActive(false);
            if (m_Parts.CachesRoot != nullptr)
                (*it)->GetTransform().SetParent(m_Parts.CachesRoot, false);
            m_Caches[*ShopRules::KindOf(*(*it)->Settings())].push_back(*it);
        }
        shown.clear();
    }
    const UserData* data = m_User != nullptr ? m_User->Get<UserData>() : nullptr;
    for (IAPSettings::ECategory category : ShopRules::CATEGORIES)
    {
        std::vector<GuiShopItem*>& shown = m_ShopItems[category];
        for (const IAPSettings* settings : m_AllSettings[category])
        {
            // The index counts the widgets shown so far, not the products looked at, so an
            // unavailable product leaves no gap in the rows.
            Engine::Transform* parent = ParentFor(category, shown.size());
            if (data == nullptr || parent == nullptr || !IsAvailable(*settings, *data))
                continue;
            GuiShopItem* item = TakeItem(*ShopRules::KindOf(*settings), *parent);
            if (item == nullptr)
                continue;
            item->SetUser(m_User);
            item->SetData(*settings, clearHighlight,
                          [this](GuiShopItem& bought, Engine::Transform& source, GuiShopItem::Completion done)
                          { OnBuyButton(bought, source, std::move(done)); });
            item->GetGameObject().SetActive(true);
            shown.push_back(item);
        }
        if (const auto group = m_Parts.Groups.find(category); group != m_Parts.Groups.end())
            SetShown(group->second.Container, !shown.empty());
    }
}

// Starts the purchase of the widget's product; free products aren't handled here. The callbacks
// capture the settings and a weak reference to the reward source, never the widget itself, since a
// refresh can give the widget to another product before the answer arrives.
void GuiIAPShopScreen::OnBuyButton(GuiShopItem& item, Engine::Transform& rewardSource,
                                   GuiShopItem::Completion onFinished)
{
    const IAPSettings* settings = item.Settings();
    if (settings == nullptr || settings->Category == IAPSettings::ECategory::Free)
        return;
    const std::weak_ptr<int32_t> alive = m_Alive;
    IAPManager::CurrencyClaim claim =
        [this, alive, source = Engine::WeakRef<Engine::Transform>(&rewardSource)](int32_t,
                                                                                  const Currency& currency)
    {
        // Both checks are needed: the screen and the place the flyovers start from can go away
        // separately.
        if (!alive.expired() && source.IsAlive())
            OnRewardClaimed(*source.Get(), currency);
    };
    if (!ShopRules::IsGameCurrency(*settings))
    {
        SetShown(m_Parts.PurchaseInProgress, true);
        auto finished = [this, alive, onFinished](bool bought)
        {
            if (!alive.expired())
                Finish(bought ? EPurchaseResult::Success : EPurchaseResult::Failed_RealMoney, onFinished);
        };
        // Without a manager the purchase is reported as failed through the same callback, so the
        // progress overlay shown above is taken down again and the caller gets its answer.
        if (IAPManager* manager = IAPManager::Instance())
            manager->BuyProductID(settings->ID.ToString(), std::move(finished), std::move(claim));
        else
            finished(false);
        return;
    }
    // Checked before TryBuy, so that no spend is started for a product that can't be granted.
    if (Grant() == nullptr || !Grant()->CanGrant(*settings))
        return;
    // A product without a confirmation id (0 or less) passes an empty text.
    const std::string text = settings->BuyConfirmationID > 0
                                 ? Shared::TextDatabase::Localize(settings->BuyConfirmationID)
                                 : std::string();
    TradeUtils::TryBuy(settings->InGamePrice, text, settings->ID.ToString(),
                       [this, alive, settings, onFinished, claim](EPurchaseResult result)
                       {
                           if (alive.expired())
                               return;
                           ShopGrant* grant = Grant();
                           if (result == EPurchaseResult::Success && grant != nullptr)
                               grant->Grant(*settings, {}, claim);
                           Finish(result, onFinished);
                       });
}

// The common end of both purchase paths. Only a failed real-money purchase gets a popup here;
// other failures just reach onFinished. Highlights are cleared on success alone, so after a failed
// or cancelled purchase the suggested gem pack stays marked.
void GuiIAPShopScreen::Finish(EPurchaseResult result, const GuiShopItem::Completion& onFinished)
{
    SetShown(m_Parts.PurchaseInProgress, false);
    GuiGameMain* main = GuiGameMain::Instance();
    if (result == EPurchaseResult::Failed_RealMoney && main != nullptr)
    {
        main->ShowPopup(Shared::TextDatabase::Localize(FAILED_CAPTION_ID),
                        Shared::TextDatabase::Localize(FAILED_TEXT_ID), false);
    }
    RefreshData(result == EPurchaseResult::Success);
    OnActivated();
    // The thanks first, so that what the purchase's own completion opens (the spend it served
    // asking for its confirmation) comes over it.
    if (result == EPurchaseResult::Success)
        ShowPurchaseDoneDialog(m_SuccessHidesPrevious);
    if (onFinished)
        onFinished(result);
}

// Only draws the reward flying from the source; nothing is granted here. Soft currency has its own
// flyover type and whatever else FlyoverCount gives a count for flies as hard currency. A count of
// 0 shows nothing.
void GuiIAPShopScreen::OnRewardClaimed(Engine::Transform& source, const Currency& currency) const
{
    GuiGameMain* main = GuiGameMain::Instance();
    GuiFlyovers* flyovers = main != nullptr ? main->Flyovers() : nullptr;
    const int32_t count = ShopRules::FlyoverCount(currency);
    if (flyovers == nullptr || count == 0)
        return;
    const auto type = currency.Type() == E_Currency::Soft ? GuiFlyovers::EType::MultiSoftCurrency
                                                          : GuiFlyovers::EType::HardCurrency;
    flyovers->GenerateMulti(type, source, FLYOVER_SPREAD, count, FLYOVER_DELAY, true);
}

void GuiIAPShopScreen::ShowPurchaseDoneDialog(bool hidePrevious)
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->OpenScreen<GuiPurchaseDonePopup>(hidePrevious);
}

// None means the top of the list and is accepted without a group. The daily item and VIP
// categories are refused even if they have one, and the previous scroll target then stays.
void GuiIAPShopScreen::ScrollToCategory(IAPSettings::ECategory category)
{
    if (category == IAPSettings::ECategory::DailyItem || category == IAPSettings::ECategory::VIP ||
        (category != IAPSettings::ECategory::None && !m_Parts.Groups.contains(category)))
    {
        Shared::Log::WarningAlways("GuiIAPShopScreen: no scrolling to this category");
        return;
    }
    m_ScrollCategory = category;
    m_ScrollGemRow = 0;
    // The target is applied at once and again in the next three LateUpdate calls, because
    // positions and sizes read now may still change while the fresh widgets are laid out.
    m_ScrollFrames = SCROLL_FRAMES;
    ApplyScroll();
}

void GuiIAPShopScreen::ApplyScroll()
{
    if (m_Parts.ScrollerContent == nullptr)
        return;
    const Engine::Vector2 at = m_Parts.ScrollerContent->AnchoredPosition();
    if (m_ScrollCategory == IAPSettings::ECategory::None)
    {
        m_Parts.ScrollerContent->SetAnchoredPosition({at.x, 0.0f});
        return;
    }
    const Group& group = m_Parts.Groups[m_ScrollCategory];
    const auto* container =
        group.Container != nullptr ? group.Container->GetComponent<Engine::RectTransform>() : nullptr;
    if (container == nullptr)
        return;
    // The row offset assumes that gem rows are as high as the first gem widget, without spacing
    // between them.
    float row = 0.0f;
    const std::vector<GuiShopItem*>& gems = m_ShopItems[IAPSettings::ECategory::Gem];
    if (m_ScrollGemRow > 0 && !gems.empty())
    {
        const auto* widget = gems.front()->GetComponent<Engine::RectTransform>();
        row = widget != nullptr ? widget->Size().y * static_cast<float>(m_ScrollGemRow) : 0.0f;
    }
    // The container's top edge, from the content's top.
    const float top = container->AnchoredPosition().y + container->Size().y * (1.0f - container->Pivot().y);
    // Moving the content up by the target's depth brings the target to the top. A container at y
    // -600, 400 high with pivot 0.5, has its top at -600 + 400 * 0.5 = -400, so the content goes
    // to 400; for gem row 1 with widgets 200 high it goes to -(-400 - 200) = 600.
    m_Parts.ScrollerContent->SetAnchoredPosition({at.x, -(top - row)});
}

void GuiIAPShopScreen::LateUpdate()
{
    if (m_ScrollFrames <= 0)
        return;
    --m_ScrollFrames;
    ApplyScroll();
}

// Highlights each pack that holds more than the missing gems and scrolls to the first of them in
// display order. The list is refreshed first, which clears old highlights and makes the chosen
// widget a current one. If no pack is big enough, the choice stays null and the scroll target is
// unchanged.
void GuiIAPShopScreen::ScrollToGemItem(const LargeNumber& missingGems)
{
    RefreshData(true);
    m_FirstSufficientGemPack = nullptr;
    const std::vector<GuiShopItem*>& packs = m_ShopItems[IAPSettings::ECategory::Gem];
    for (size_t i = 0; i < packs.size(); ++i)
    {
        if (!(ShopRules::PackGems(*packs[i]->Settings()) > missingGems))
            continue;
        packs[i]->Highlight();
        if (m_FirstSufficientGemPack != nullptr)
            continue;
        m_FirstSufficientGemPack = packs[i];
        m_ScrollCategory = IAPSettings::ECategory::Gem;
        m_ScrollGemRow = i / ShopRules::GEMS_PER_ROW;
        m_ScrollFrames = SCROLL_FRAMES;
        ApplyScroll();
    }
}

// Offers the first sufficient gem pack in a popup and reports through onFinished whether it was
// bought. With closeShopAfterTransaction the shop only serves the purchase: its frame is made
// transparent and it closes at the end. If the popup can't open, the answer is false at once.
void GuiIAPShopScreen::ShowNotEnoughPopup(const LargeNumber& missingGems, bool closeShopAfterTransaction,
                                          std::function<void(bool)> onFinished)
{
    m_SuccessHidesPrevious = true;
    SetFrameAlpha(closeShopAfterTransaction ? 0.0f : 1.0f);
    // Must come before the popup is filled, since FillNotEnoughPopup reads the pack chosen here.
    ScrollToGemItem(missingGems);
    GuiGameMain* main = GuiGameMain::Instance();
    // The shop the player was in stays in view behind the offer, with the chosen pack highlighted.
    GuiNotEnoughPopup* popup =
        main != nullptr ? main->OpenScreen<GuiNotEnoughPopup>(closeShopAfterTransaction) : nullptr;
    if (popup == nullptr)
    {
        if (onFinished)
            onFinished(false);
        if (closeShopAfterTransaction)
            Close();
        return;
    }
    PlaceNotEnoughPopup(*popup, closeShopAfterTransaction);
    FillNotEnoughPopup(*popup);
    popup->OnResultSet = [this, alive = std::weak_ptr<int32_t>(m_Alive), popup, closeShopAfterTransaction,
                          onFinished = std::move(onFinished)]
    {
        if (!alive.expired())
            OnNotEnoughResult(*popup, closeShopAfterTransaction, onFinished);
    };
}

// Moves the panel that holds the OK button: to the middle when the shop is hidden, otherwise 215
// units below it.
void GuiIAPShopScreen::PlaceNotEnoughPopup(GuiNotEnoughPopup& popup, bool shopHidden) const
{
    // Over the shop in view the offer sits low, under the highlighted row at the list's top.
    Engine::Transform* panel =
        popup.GetParts().Ok != nullptr ? popup.GetParts().Ok->GetTransform().Parent() : nullptr;
    auto* rect = panel != nullptr ? panel->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (rect != nullptr)
        rect->SetAnchoredPosition({0.0f, shopHidden ? 0.0f : -NOT_ENOUGH_OFFSET});
}

// Shows the pack's picture and its gem amount, followed by two spaces and the price. Without a
// known price the amount stands alone; without a pack the popup keeps its own content.
void GuiIAPShopScreen::FillNotEnoughPopup(GuiNotEnoughPopup& popup) const
{
    const GuiNotEnoughPopup::Parts& parts = popup.GetParts();
    const IAPSettings* pack =
        m_FirstSufficientGemPack != nullptr ? m_FirstSufficientGemPack->Settings() : nullptr;
    if (pack == nullptr)
        return;
    if (parts.Image != nullptr && !pack->Sprite().Big().empty())
        parts.Image->SetSpritePath(pack->Sprite().Big());
    if (parts.Text != nullptr)
    {
        const IAPManager* manager = IAPManager::Instance();
        const std::string price = manager != nullptr ? manager->GetLocalizedPrice(pack->ID.ToString()) : "";
        parts.Text->SetText(GuiStringBuilder::Get(ShopRules::PackGems(*pack), false, false) +
                            (price.empty() ? "" : "  " + price));
    }
}

void GuiIAPShopScreen::OnNotEnoughResult(GuiNotEnoughPopup& popup, bool closeShop,
                                         const std::function<void(bool)>& onFinished)
{
    // The offer is closed before onFinished runs, so that whatever the caller opens next doesn't
    // land behind it, and the shop is closed last. The popup is closed only if it isn't closing
    // already and is still the one found on the GUI.
    auto end = [this, &popup, closeShop, onFinished](bool bought)
    {
        if (!popup.Closing() && GetGuiGame() != nullptr &&
            GetGuiGame()->FindScreen<GuiNotEnoughPopup>() == &popup)
            popup.Close();
        if (onFinished)
            onFinished(bought);
        if (closeShop)
            Close();
    };
    GuiShopItem* pack = m_FirstSufficientGemPack;
    // A declined offer and an offer without a sufficient pack both count as not bought.
    if (!popup.Result || pack == nullptr)
    {
        end(false);
        return;
    }
    // The completion comes from Finish, so on success the list is already refreshed and the thanks
    // popup requested when the offer is closed.
    OnBuyButton(*pack, pack->GetTransform(),
                [end](EPurchaseResult result) { end(result == EPurchaseResult::Success); });
}

} // namespace Ostrel::Game
