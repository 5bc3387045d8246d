/*
 * Lets the player choose a ship for a dock, either a newly unlocked one or one whose ship is being
 * changed. SetData takes the dock and its visual and picks a tab, SetSelectedFilter fetches that
 * category's ships and draws a possible sale, and OnDataSet turns them into cards. A click on a
 * card leads to the shop, a popup or BuyShip, whose answer writes the ship to the visual and
 * closes the screen. The cards point into m_Listed, so the list may change only after the cards
 * are cleaned up. OnPreopen resets the state of each opening, and OnActivated refreshes the list
 * when the screen comes back to the top.
 */
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"

#include "Plugins/Analytics/Analytics.h"
#include "Shared/StringExtension.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiButtonCustom.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Ships/DockShipVisual.h"
#include "UI/GuiGame/Ships/ShipScreenServices.h"
#include "UI/GuiGame/Ships/ShipTextIds.h"
#include "Utils/ArrayExtension.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Image.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Ostrel::Game
{

namespace
{
// A computed sale price this close below a whole number counts as that number (a discount read
// from single precision leaves such remainders: 50 less 0.2 of it is 39.99999985).
constexpr double WHOLE_TOLERANCE = 0.001;
constexpr const char* GIFT_SOURCE = "ExclusiveShipGift";

// Parts that a layout doesn't have may be null, and these two overloads let callers skip that
// check.
void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

void SetActive(Engine::Image* image, bool active)
{
    if (image != nullptr)
        image->GetGameObject().SetActive(active);
}

// Expects a category number counted from 1, not a tab index, and doesn't check its range.
ShipSettings::ECategory Category(int32_t category)
{
    return static_cast<ShipSettings::ECategory>(category);
}
} // namespace

// The selection isn't kept, so each call picks the tab afresh. The visual may be null, in which
// case SetData supplies a record of its own.
GuiUnlockDockScreenNew* GuiUnlockDockScreenNew::Show(GuiGame& gui, SimDock& dock, IDockShipVisual* visual,
                                                     bool isChangeShip, bool hidePrevious)
{
    auto* screen = gui.OpenScreen<GuiUnlockDockScreenNew>(hidePrevious);
    if (screen != nullptr)
        screen->SetData(dock, visual, isChangeShip, false);
    return screen;
}

void GuiUnlockDockScreenNew::OnInitialize()
{
    m_ShipScrollHandler = std::make_unique<GuiScrollViewHandler<ShipItem>>(
        m_Parts.ScrollRect, m_Parts.ScrollBar, m_Parts.ShipItemTemplate);
    for (int32_t i = 0; i < CATEGORY_COUNT; ++i)
    {
        // Tabs are stored from index 0 but carry category numbers from 1. OnShipFilterSelected
        // subtracts the 1 again to find the tab.
        if (GuiButtonCustom* tab = m_Parts.CategoryButtons[size_t(i)])
            tab->CustomData = i + 1;
    }
}

// Adds the listeners that OnClosed removes and clears what belongs to one opening, including the
// tab, the sale and waiting answers.
void GuiUnlockDockScreenNew::OnPreopen()
{
    for (size_t i = 0; i < m_Parts.CategoryButtons.size(); ++i)
    {
        if (GuiButtonCustom* tab = m_Parts.CategoryButtons[i])
            m_TabHandles[i] = tab->AddListener([this](int32_t category) { OnShipFilterSelected(category); });
    }
    if (m_Parts.ChangeShipClose != nullptr)
        m_CloseHandle = m_Parts.ChangeShipClose->AddListener([this] { Close(); });
    // No category has the number -1. It marks that nothing is selected yet and, for the sale, that
    // the next category shown will be the one it applies to.
    m_SelectedIndex = -1;
    m_DiscountedCatergoryIndex = -1;
    m_DiscountedShip = nullptr;
    m_FirstOpen = true;
    // An answer of an earlier opening that never came must not lock this one.
    m_PurchasePending = false;
    m_GiftPresenting = false;
    HideHand();
}

void GuiUnlockDockScreenNew::OnActivated()
{
    // Card clicks are ignored until this time, so a tap meant for whatever was on top before can't
    // buy a ship.
    m_DeadTime = Engine::Time::TimeSinceLevelLoad() + DEAD_TIME;
    // The first activation only scrolls to the start. Later ones come after something above the
    // screen has closed, when the ship counts may have changed, so the data is set again with the
    // same tab.
    if (m_FirstOpen)
    {
        m_FirstOpen = false;
        if (m_ShipScrollHandler)
            m_ShipScrollHandler->ShowPosition(1.0f);
    }
    else if (m_SimDock != nullptr)
        SetData(*m_SimDock, m_DockVisual, m_IsChangeShip, true);

    // The flag stops a second presentation when the screen is activated again while the first is
    // still waiting for its answer.
    if (!GameServices::BlackBoard().ExclusiveShipGiftReady() || m_GiftPresenting || GetGuiGame() == nullptr)
        return;
    const GenericSettings& generic = GenericSettingsAccess::Current();
    GameSettings* settings = GameSettings::Instance();
    ShipSettings* gift = settings != nullptr && generic.ExclusiveShipGift
                             ? settings->Ships->Get(generic.ExclusiveShipGift)
                             : nullptr;
    if (gift == nullptr)
        return;
    // Set before the call, because the gift may be claimed during it and OnShipClaimed clears the
    // flag again.
    m_GiftPresenting = true;
    // The callback holds only a weak reference. If the screen is gone by then, the claim isn't
    // processed here and the gift stays marked as ready.
    GuiGame::HostOf(*this).Ships().PresentExclusiveShipGift(
        *GetGuiGame(), *gift, generic.ExclusiveShipGiftName,
        [alive = std::weak_ptr<GuiUnlockDockScreenNew*>(m_Alive)](ShipSettings& reward, int32_t count)
        {
            if (const std::shared_ptr<GuiUnlockDockScreenNew*> screen = alive.lock())
                (*screen)->OnShipClaimed(reward, count);
        });
}

// Removes exactly the listeners added by OnPreopen. If they stayed, a tab would call the screen
// twice after the next opening.
void GuiUnlockDockScreenNew::OnClosed()
{
    for (size_t i = 0; i < m_Parts.CategoryButtons.size(); ++i)
    {
        if (GuiButtonCustom* tab = m_Parts.CategoryButtons[i])
            tab->RemoveCustomListener(m_TabHandles[i]);
        m_TabHandles[i] = 0;
    }
    if (m_Parts.ChangeShipClose != nullptr)
        m_Parts.ChangeShipClose->RemoveListener(m_CloseHandle);
    m_CloseHandle = 0;
}

// The first tab is open to everyone. The others share a single limit that is enough when just
// reached: with a limit of 100, a prestige of 99 leaves them disabled and 100 enables them.
bool GuiUnlockDockScreenNew::TabDisabled(int32_t index) const
{
    return index > 0 && GameServices::User()->PlayerPrestige() <
                            GenericSettingsAccess::Current().FameToUnlockShipCategories;
}

// Binds the screen to a dock and rebuilds everything shown. It also serves as the refresh after a
// popup or a claimed gift, with keepSelection set so that the player's tab stays.
void GuiUnlockDockScreenNew::SetData(SimDock& simDock, IDockShipVisual* visual, bool isChangeShip,
                                     bool keepSelection)
{
    m_SimDock = &simDock;
    if (visual == nullptr)
    {
        // Without the port's visual the purchase still reaches the dock's record.
        if (!m_OwnRecord || &m_OwnRecord->Dock() != &simDock)
            m_OwnRecord = std::make_shared<DockShipRecord>(
                simDock, Shared::SettingsID(), std::function<void()>(), &GuiGame::HostOf(*this).Ships());
        // The plain pointer may refer to m_OwnRecord. BuyShip compares the two to find out whether
        // it must keep the record alive.
        visual = m_OwnRecord.get();
    }
    m_DockVisual = visual;
    m_IsChangeShip = isChangeShip;
    SetActive(m_Parts.UnlockHeader, !isChangeShip);
    SetActive(m_Parts.ChangeShipHeader, isChangeShip);

    const ShipSettings::ECategory maxUnlocked = GameServices::Unlocks().MaxUnlockedShip();
    int32_t defaultCategory = -1;
    bool stored = false;
    // Finds the tab to open with. The highest category that has unused ships wins, even above the
    // unlocked ones; otherwise it is the highest unlocked category. With categories up to 3
    // unlocked and nothing unused the result is 3, and with unused ships in 2 and 5 it is 5.
    for (int32_t i = 0; i < CATEGORY_COUNT; ++i)
    {
        const int32_t category = i + 1;
        int32_t shipsForBuy = 0;
        const int32_t unused = AvailableShips(i, shipsForBuy);
        if (GuiButtonCustom* tab = m_Parts.CategoryButtons[size_t(i)])
        {
            SetActive(tab->LockedImage(), false);
            SetActive(tab->Image(), true);
            SetActive(tab->HighlightedImage(), false);
            tab->SetDisabled(TabDisabled(i));
        }
        if (unused > 0)
        {
            defaultCategory = category;
            stored = true;
        }
        else if (!stored && category <= static_cast<int32_t>(maxUnlocked))
            defaultCategory = category;
    }
    SetActive(m_Parts.SaleButton6, !GuiGame::HostOf(*this).Ships().ShipsInDiscount().empty());

    // A tutorial target comes first, then the kept tab, then the default found above. Without a
    // default the current ship's category is used, or 1 when the dock has no ship.
    int32_t category = defaultCategory;
    if (m_TutorialInfo)
        category = m_TutorialInfo->Category;
    else if (keepSelection)
        category = m_SelectedIndex;
    else if (defaultCategory < 0)
    {
        const ShipSettings* current = m_DockVisual->CurrentShipSettings();
        category = current != nullptr ? static_cast<int32_t>(current->ShipCategory) : 1;
    }
    // Forced, because the ships on offer may have changed although the tab is the same.
    SetSelectedFilter(category, true);
}

// The highlight is updated on each call, but the list is refilled only for another category or
// when forced. Clicking the tab that is already open therefore keeps the cards and the scroll
// position.
void GuiUnlockDockScreenNew::SetSelectedFilter(int32_t category, bool forceIndex)
{
    for (int32_t i = 0; i < CATEGORY_COUNT; ++i)
    {
        if (GuiButtonCustom* tab = m_Parts.CategoryButtons[size_t(i)])
        {
            SetActive(tab->Image(), true);
            SetActive(tab->HighlightedImage(), i + 1 == category);
        }
    }
    if (category == m_SelectedIndex && !forceIndex)
        return;
    // When changing ships, the dock's current plain ship is left out of the list, since choosing
    // it would change nothing. A current exclusive ship isn't filtered out.
    const ShipSettings* ignore = nullptr;
    if (m_IsChangeShip && m_DockVisual != nullptr)
    {
        const ShipSettings* current = m_DockVisual->CurrentShipSettings();
        if (current != nullptr && !current->IsExclusive())
            ignore = current;
    }
    m_Variants = ShipBuilder::GetShipVariants(Category(category), ComputeShipSubcategory(), ignore);
    m_SelectedIndex = category;
    if (m_IsChangeShip)
        m_DiscountedShip = nullptr;
    else
    {
        // The first category shown in this opening becomes the sale category, and later tab
        // changes don't move the sale.
        if (m_DiscountedCatergoryIndex == -1)
            m_DiscountedCatergoryIndex = category;
        // The draw is random, so a ship once drawn is kept until the next opening. Drawing on each
        // refresh would let the player change the sale by switching tabs.
        if (m_DiscountedShip == nullptr)
            m_DiscountedShip = SetupSale();
    }
    OnDataSet(m_DiscountedShip);
}

ShipSettings::ESubCategory GuiUnlockDockScreenNew::ComputeShipSubcategory() const
{
    if (m_IsChangeShip || m_SimDock == nullptr)
        return ShipSettings::ESubCategory::All;
    // Docks take turns among three groups by their index, so neighbouring docks offer different
    // ships: index 3 gives Group1, 4 gives Group2 and 5 gives Group3.
    switch (m_SimDock->UnitIndex() % 3)
    {
    case 0:
        return ShipSettings::ESubCategory::Group1;
    case 1:
        return ShipSettings::ESubCategory::Group2;
    default:
        return ShipSettings::ESubCategory::Group3;
    }
}

// Draws one ship for the sale or returns null. It must be in the sale category, not be available
// to the player yet and cost at least SALE_MIN_GEMS in hard currency, and the discount itself must
// exceed MIN_DISCOUNT.
const ShipSettings* GuiUnlockDockScreenNew::SetupSale()
{
    if (m_SelectedIndex != m_DiscountedCatergoryIndex ||
        GenericSettingsAccess::Current().BuyNewShipDiscount <= MIN_DISCOUNT)
        return nullptr;
    m_TmpShips.clear();
    for (const ShipBuilder::ShipVariant& offer : m_Variants)
    {
        if (offer.Settings == nullptr || offer.AvailableCount >= 1)
            continue;
        const Currency& cost = offer.Settings->BuyCost;
        if (cost.Type() == E_Currency::Hard && cost.Amount() >= LargeNumber(SALE_MIN_GEMS))
            m_TmpShips.push_back(offer);
    }
    if (m_TmpShips.empty())
        return nullptr;
    Shared::ArrayExtension::Shuffle(m_TmpShips);
    // The result points to the ship's settings and not into m_TmpShips, which the next draw
    // clears.
    return m_TmpShips.front().Settings;
}

// Takes off the discount and, below SALE_ROUNDING_LIMIT, rounds down to a multiple of 5. For
// example, 48 less 0.25 is 36 and becomes 35. An amount under 5 becomes 0, and larger sums keep
// their exact value.
Currency GuiUnlockDockScreenNew::SalePrice(const Currency& price, float discount)
{
    LargeNumber amount = price.Amount() - price.Amount() * LargeNumber(discount);
    if (amount < LargeNumber(SALE_ROUNDING_LIMIT))
    {
        // The tolerance has to be added before rounding down. Otherwise 50 less 0.2 would be cut
        // to 39 and then to 35 instead of 40.
        auto whole = static_cast<int64_t>(std::floor(amount.ToDouble() + WHOLE_TOLERANCE));
        whole = std::max<int64_t>(whole - whole % 5, 0);
        amount = LargeNumber(double(whole));
    }
    return Currency(price.Type(), amount);
}

void GuiUnlockDockScreenNew::OnDataSet(const ShipSettings* discountedShip)
{
    // The old cards point into m_Listed, so they are released before the list is cleared. The hand
    // is taken back as well, since it may still hang on one of them.
    CleanUp();
    HideHand();
    const std::vector<Shared::SettingsID> inShop = GuiGame::HostOf(*this).Ships().ShipsInDiscount();
    const bool exclusiveUnlocked = GameServices::Unlocks().ExclusiveShipsUnlocked();
    const E_Currency bonusCurrency = m_SimDock != nullptr ? m_SimDock->ProducedCurrency() : E_Currency::Soft;
    const float discount = GenericSettingsAccess::Current().BuyNewShipDiscount;
    m_Listed.clear();
    m_Listed.reserve(m_Variants.size());
    for (const ShipBuilder::ShipVariant& offer : m_Variants)
    {
        // Free plain ships are always listed. Ships with a price and exclusive ones appear only
        // once exclusive ships are unlocked.
        const bool freePlain = offer.Price.Amount().IsZero() && !offer.IsExclusive;
        if (!freePlain && !exclusiveUnlocked)
            continue;
        const bool discountInShop =
            offer.Settings != nullptr &&
            std::find(inShop.begin(), inShop.end(), offer.Settings->ID) != inShop.end();
        ShipVariantWrapper& wrapper = m_Listed.emplace_back(offer, bonusCurrency, discountInShop);
        // The sale changes only the wrapper's price, which is the one BuyShip charges. The offer
        // copied into the wrapper keeps its own.
        if (discountedShip != nullptr && offer.Settings == discountedShip)
            wrapper.Price = SalePrice(wrapper.Price, discount);
    }
    // Pointers are taken only when the list is complete, because a growing vector could move its
    // elements.
    m_ListedItems.clear();
    for (const ShipVariantWrapper& wrapper : m_Listed)
        m_ListedItems.push_back(&wrapper);
    if (!m_ShipScrollHandler)
        return;
    m_ShipScrollHandler->SetData(
        std::span<const ShipItem>(m_ListedItems),
        [this](ShipItem ship, GuiItem<ShipItem>& card) { OnShipSelected(ship, card); },
        [this](GuiItem<ShipItem>& card) { OnShipInitialized(card); });
}

// Adds what a card can't know from its ship alone. With category 2 as the highest unlocked, a card
// of category 3 is shown as locked. The tutorial hand goes to the card of the requested ship.
void GuiUnlockDockScreenNew::OnShipInitialized(GuiItem<ShipItem>& card)
{
    auto* ship = dynamic_cast<GuiItemShip*>(&card);
    if (ship == nullptr)
        return;
    ship->SetFreeShipAsLocked(static_cast<int32_t>(GameServices::Unlocks().MaxUnlockedShip()) <
                              static_cast<int32_t>(ship->ShipCategory()));
    if (m_TutorialInfo && m_Parts.TutorialHand != nullptr && ship->ShipID() == m_TutorialInfo->RequestedShip)
        ship->ShowTutorialHand(*m_Parts.TutorialHand);
}

void GuiUnlockDockScreenNew::OnShipFilterSelected(int32_t category)
{
    const int32_t index = category - 1;
    const GuiButtonCustom* tab =
        index >= 0 && index < CATEGORY_COUNT ? m_Parts.CategoryButtons[size_t(index)] : nullptr;
    // A disabled tab still receives clicks. It answers with a popup, and the selected tab stays as
    // it was.
    if (tab != nullptr && tab->Disabled())
    {
        if (GetGuiGame() != nullptr)
            GetGuiGame()->OpenScreen<GuiShipsLockedPopup>(true);
        return;
    }
    SetSelectedFilter(category, false);
}

void GuiUnlockDockScreenNew::OnShipSelected(ShipItem ship, GuiItem<ShipItem>& /*card*/)
{
    // Clicks are dropped during the dead time and while a purchase waits for its answer, so one
    // ship can't be bought twice.
    if (ship == nullptr || Engine::Time::TimeSinceLevelLoad() < m_DeadTime || m_PurchasePending)
        return;
    // A ship offered in the shop is sold there at its own terms. If the player already has one
    // available, the click goes on and uses that one.
    if (ship->DiscountInShop && ship->Ship.AvailableCount < 1)
    {
        if (GetGuiGame() != nullptr)
            GuiGame::HostOf(*this).Ships().OpenLimitedOfferShop(*GetGuiGame());
        return;
    }
    // A free plain ship of a class not yet unlocked can be seen but not taken. The check uses the
    // selected tab, which is the category the whole list was fetched for.
    if (ship->Price.Amount().IsZero() && !ship->Ship.IsExclusive &&
        m_SelectedIndex > static_cast<int32_t>(GameServices::Unlocks().MaxUnlockedShip()))
    {
        // The popup belongs to the main game GUI. If this screen runs under another one, the
        // global instance is used, and without either the click ends with no message.
        auto* main = dynamic_cast<GuiGameMain*>(GetGuiGame());
        if (main == nullptr)
            main = GuiGameMain::Instance();
        if (main != nullptr)
        {
            const std::string caption = Shared::StringExtension::FastFormat(
                Shared::TextDatabase::Localize(ShipTextIds::ClassLockedCaption),
                Shared::TextDatabase::Localize(ShipTextIds::CategoryName(m_SelectedIndex)));
            main->ShowPopup(caption, Shared::TextDatabase::Localize(ShipTextIds::ClassLockedText), true);
        }
        return;
    }
    BuyShip(*ship);
}

void GuiUnlockDockScreenNew::BuyShip(const ShipVariantWrapper& ship)
{
    if (m_SimDock == nullptr || ship.Ship.Settings == nullptr)
        return;
    // Set before the request, because the answer may arrive during the call and clears the flag.
    m_PurchasePending = true;
    // The answer may come after the list was refilled (a popup closing activates the screen
    // again), so it keeps its own copy of the ship and of the visual it goes to.
    std::shared_ptr<IDockShipVisual> ownRecord = m_DockVisual == m_OwnRecord.get() ? m_OwnRecord : nullptr;
    // The lambda holds ownRecord so that the visual stays valid when it is the screen's own
    // record. A visual passed in from outside isn't owned here and has to outlive the answer.
    m_SimDock->BuyShip(ship.Price, ship.Ship.NameID, *ship.Ship.Settings,
                       [alive = std::weak_ptr<GuiUnlockDockScreenNew*>(m_Alive), bought = ship.Ship,
                        visual = m_DockVisual, ownRecord](EPurchaseResult result)
                       {
                           // What was paid for reaches the dock even when the screen is gone.
                           if (result == EPurchaseResult::Success && visual != nullptr)
                               visual->ChangeShip(bought);
                           const std::shared_ptr<GuiUnlockDockScreenNew*> screen = alive.lock();
                           if (!screen)
                               return;
                           (*screen)->OnPurchaseAnswered(result);
                       });
}

// A failed purchase only allows the next click, and the screen stays open. Success ends the
// tutorial hint too, as its target has served its purpose.
void GuiUnlockDockScreenNew::OnPurchaseAnswered(EPurchaseResult result)
{
    m_PurchasePending = false;
    if (result != EPurchaseResult::Success)
        return;
    m_TutorialInfo.reset();
    Close();
}

int32_t GuiUnlockDockScreenNew::AvailableShips(int32_t index, int32_t& shipsForBuy) const
{
    // The count for buying is reported as 1 for every category, and only the returned number of
    // unused ships varies.
    shipsForBuy = 1;
    return ShipBuilder::UnusedShipsCount(Category(index + 1));
}

// Books the gift: the ready flag is cleared so that the next activation doesn't offer it again,
// and the blueprints are added and reported.
void GuiUnlockDockScreenNew::OnShipClaimed(ShipSettings& reward, int32_t blueprintCount)
{
    m_GiftPresenting = false;
    GameServices::BlackBoard().SetExclusiveShipGiftReady(false);
    GuiGame::HostOf(*this).Ships().AddBlueprint(reward.ID, blueprintCount);
    GuiGame::HostOf(*this).Ships().MarkExclusiveShipGiftClaimed();
    Analytics::NewBlueprint(reward.ID, blueprintCount, GIFT_SOURCE);
    // From here on SetData opens the gift's category before any other choice, and
    // OnShipInitialized puts the hand on its card. This lasts until a purchase succeeds.
    m_TutorialInfo = TutorialInfo{static_cast<int32_t>(reward.ShipCategory), reward.ID};
    // Claimed without a popup over this screen: no activation follows, so show it now.
    if (GetGuiGame() != nullptr && GetGuiGame()->Top() == this && m_SimDock != nullptr)
        SetData(*m_SimDock, m_DockVisual, m_IsChangeShip, true);
}

void GuiUnlockDockScreenNew::CleanUp()
{
    if (m_ShipScrollHandler)
        m_ShipScrollHandler->CleanUp();
}

void GuiUnlockDockScreenNew::HideHand()
{
    if (m_Parts.TutorialHand == nullptr)
        return;
    // Moving the hand back under the screen separates it from the card it was shown on, so it is
    // available for another card later.
    m_Parts.TutorialHand->SetParent(&GetTransform(), false);
    m_Parts.TutorialHand->GetGameObject().SetActive(false);
}

} // namespace Ostrel::Game
