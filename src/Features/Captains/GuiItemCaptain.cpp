/*
 * Fills one captain card from a captain and from the state of the unit it would serve. Init writes
 * what depends on the captain alone. SetAdditionalParams reads that captain back through Item(),
 * picks the state and fills the artifact slots, so it does nothing useful before Init. After that
 * GameUpdate keeps the price colour current through CheckMoney, whose countdown is m_NextCheck. A
 * copied card shares its source's part pointers until OnCloned maps them.
 */
#include "Features/Captains/GuiItemCaptain.h"

#include "Features/Captains/Captain.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{
namespace
{
// A null part is skipped, so a card may be laid out without it.
void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

// A text without the key stays as it is, and a second occurrence of the key is left in place.
void ReplaceFirst(std::string& text, std::string_view key, std::string_view value)
{
    const size_t at = text.find(key);
    if (at != std::string::npos)
        text.replace(at, key.size(), value);
}

// A hard-currency price of zero does not count, so a free captain gets the normal frame.
bool IsExclusive(const IPortCaptain& captain)
{
    return captain.Price().Type() == E_Currency::Hard && !captain.Price().Amount().IsZero();
}
} // namespace

std::string GuiItemCaptain::LockedText(int32_t name, int32_t unlockLevel)
{
    std::string text = Shared::TextDatabase::Localize(LOCKED_TEXT);
    ReplaceFirst(text, "{0}", Shared::TextDatabase::Localize(name));
    ReplaceFirst(text, "{1}", GuiStringBuilder::Get(int64_t(unlockLevel), true));
    return text;
}

void GuiItemCaptain::Init(IPortCaptain* captain)
{
    GuiItem<IPortCaptain*>::Init(captain);
    if (captain == nullptr)
        return;
    ShowRewardPicture(m_Parts.CaptainImage, captain->CaptainSprite());
    if (m_Parts.CaptainName != nullptr)
        m_Parts.CaptainName->SetID(captain->Name());
    // The description is read from the concrete class and not through IPortCaptain, so another
    // implementation leaves the label untouched. The word "class" is needed because the member
    // function Captain() hides the type name here.
    const auto* own = dynamic_cast<const class Captain*>(captain);
    if (m_Parts.CaptainDescription != nullptr && own != nullptr)
        m_Parts.CaptainDescription->SetID(own->Description());
    const bool exclusive = IsExclusive(*captain);
    SetActive(m_Parts.ImageExclusive, exclusive);
    SetActive(m_Parts.ImageNormal, !exclusive);
}

void GuiItemCaptain::SetAdditionalParams(int32_t name, int32_t currentLevel, int32_t assignmentIndex,
                                         std::span<IArtifact* const> artifacts)
{
    const IPortCaptain* captain = Item();
    if (captain == nullptr)
        return;
    ShowState(name, currentLevel, assignmentIndex);
    const bool unlocked = currentLevel >= captain->UnlockLevel();
    // With the level reached, 2 slots and 1 artifact, item 0 shows the artifact, item 1 is shown
    // with null and item 2 is hidden.
    for (int32_t i = 0; i < SLOT_ITEMS; ++i)
    {
        GuiArtifactIconItem* item = m_Parts.ItemGroups[size_t(i)];
        if (item == nullptr)
            continue;
        const bool shown = i < captain->Slots() && unlocked;
        if (!shown)
        {
            item->HideItem();
            continue;
        }
        item->ShowItem(size_t(i) < artifacts.size() ? artifacts[size_t(i)] : nullptr, false, true);
    }
    // Zeroing the countdown makes the check below run at once. Otherwise a card given a new
    // captain could keep the old price colour for up to GEMS_CHECK seconds.
    m_NextCheck = 0.0f;
    CheckMoney(0.0f);
}

// Item() is dereferenced unchecked, so the caller must have ruled out null. The four conditions
// exclude each other, which leaves one state parent active.
void GuiItemCaptain::ShowState(int32_t name, int32_t currentLevel, int32_t assignmentIndex)
{
    const IPortCaptain& captain = *Item();
    const auto* own = dynamic_cast<const class Captain*>(&captain);
    const bool locked = currentLevel < captain.UnlockLevel();
    // The states are tested in order: locked, assigned here, hired, for sale. A captain assigned
    // under index 2 shows as hired on a card asked for index 1. One that is not a Captain can only
    // be locked or for sale.
    const bool assignedHere = !locked && own != nullptr && own->State() == CaptainStatus::ASSIGNED &&
                              own->AssignmentIndex() == assignmentIndex;
    const bool hired =
        !locked && !assignedHere && own != nullptr && own->State() != CaptainStatus::WAITING_FOR_HIRE;
    SetActive(m_Parts.LockedParent, locked);
    SetActive(m_Parts.AssignedParent, assignedHere);
    SetActive(m_Parts.HiredParent, hired);
    SetActive(m_Parts.UnlockedParent, !locked && !assignedHere && !hired);
    if (locked && m_Parts.LockedText != nullptr)
        m_Parts.LockedText->SetText(LockedText(name, captain.UnlockLevel()));
    if (!locked && !assignedHere && !hired)
        ShowPrice();
}

void GuiItemCaptain::ShowPrice()
{
    const Currency& price = Item()->Price();
    const bool free = price.Amount().IsZero();
    if (m_Parts.CurrencyImage != nullptr)
    {
        // Switched both ways, because the same card may show a free captain first and a priced one
        // later.
        m_Parts.CurrencyImage->GetGameObject().SetActive(!free);
        if (!free)
            ShowRewardPicture(m_Parts.CurrencyImage, GuiUtils::GetImage(price));
    }
    if (m_Parts.CurrencyValue != nullptr)
        m_Parts.CurrencyValue->SetText(free ? Shared::TextDatabase::Localize(FREE_TEXT)
                                            : GuiStringBuilder::Get(price));
}

void GuiItemCaptain::ShowNotification(bool show)
{
    SetActive(m_Parts.Notification, show);
}

void GuiItemCaptain::CheckMoney(float deltaTime)
{
    m_NextCheck -= deltaTime;
    // Leaving here does not rearm the countdown, so once it has run out the colour is set on the
    // first call that finds a captain and a label.
    if (m_NextCheck > 0.0f || Item() == nullptr || m_Parts.CurrencyValue == nullptr)
        return;
    const Currency& price = Item()->Price();
    // These prices take the normal colour without asking for the balance, hence the longer
    // interval.
    if (price.Amount().IsZero() || price.Type() == E_Currency::Hard)
    {
        m_Parts.CurrencyValue->SetColor(m_Parts.PriceColor);
        m_NextCheck = GEMS_CHECK;
        return;
    }
    const bool enough = GameServices::User()->HasEnough(price);
    m_Parts.CurrencyValue->SetColor(enough ? m_Parts.PriceColor : Engine::Color(0.9f, 0.0f, 0.0f, 0.9f));
    m_NextCheck = MONEY_CHECK;
}

void GuiItemCaptain::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    CheckMoney(deltaTime);
}

// The copy constructor copies the pointers as they are, so without this step the copy would write
// into its source's objects. A pointer added to Parts needs a line here too; PriceColor is a plain
// value and needs none.
void GuiItemCaptain::OnCloned(const Engine::CloneMap& map)
{
    m_Parts.LockedParent = map.Map(m_Parts.LockedParent);
    m_Parts.UnlockedParent = map.Map(m_Parts.UnlockedParent);
    m_Parts.HiredParent = map.Map(m_Parts.HiredParent);
    m_Parts.AssignedParent = map.Map(m_Parts.AssignedParent);
    m_Parts.Button = map.Map(m_Parts.Button);
    m_Parts.ImageNormal = map.Map(m_Parts.ImageNormal);
    m_Parts.ImageExclusive = map.Map(m_Parts.ImageExclusive);
    m_Parts.CaptainImage = map.Map(m_Parts.CaptainImage);
    m_Parts.CaptainName = map.Map(m_Parts.CaptainName);
    m_Parts.CaptainDescription = map.Map(m_Parts.CaptainDescription);
    m_Parts.CurrencyImage = map.Map(m_Parts.CurrencyImage);
    m_Parts.CurrencyValue = map.Map(m_Parts.CurrencyValue);
    m_Parts.LockedText = map.Map(m_Parts.LockedText);
    m_Parts.Notification = map.Map(m_Parts.Notification);
    for (GuiArtifactIconItem*& item : m_Parts.ItemGroups)
        item = map.Map(item);
}

} // namespace Ostrel::Game
