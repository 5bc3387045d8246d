/*
 * Fills a fixed set of HUD buttons with the products that qualify right now. GameInit gathers the
 * candidates once, GameUpdate runs down a static timer, and UpdateSlots gets each candidate's
 * facts from the host, lets OffersRules choose and writes the choice into the slots. Entry i of
 * m_Selection is the product shown by slot i, which is how a tap's index finds its product.
 */
#include "Features/Offers/GuiOffers.h"

#include "Features/Offers/GuiOfferButton.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"

namespace Ostrel::Game
{

void GuiOffers::GameInit()
{
    s_Time2Update = FIRST_UPDATE;
    m_Settings.clear();
    m_Settings.reserve(4);
    m_Selection.reserve(4);
    const GameSettings* settings = GameSettings::Instance();
    if (settings != nullptr && settings->IAP)
    {
        for (const IAPSettings* product : settings->IAP->GetAllOf(true))
        {
            if (!product->MainScreenIcon.empty())
                m_Settings.push_back(product);
        }
    }
    for (size_t i = 0; i < m_Slots.size(); ++i)
        m_Slots[i]->Init(
            int32_t(i), [this](int32_t index) { OnButton(index); }, &GuiOffers::ForceUpdate);
}

void GuiOffers::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    for (GuiOfferButton* slot : m_Slots)
        slot->Tick(deltaTime);
    // The timer runs on below zero while the shop is locked, so the first update after the unlock
    // refreshes at once.
    s_Time2Update -= deltaTime;
    if (s_Time2Update <= 0.0f && m_Host.ShopUnlocked && m_Host.ShopUnlocked())
        UpdateSlots();
}

void GuiOffers::OnActivate()
{
    s_Time2Update = -1.0f;
}

void GuiOffers::OnDeactivate()
{
    for (GuiOfferButton* slot : m_Slots)
        slot->Hide();
    m_Selection.clear();
}

void GuiOffers::UpdateSlots()
{
    s_Time2Update = UPDATE_PERIOD;
    m_Selection.clear();
    if (!m_Host.Facts)
        return;
    std::vector<OffersRules::SlotFacts> facts;
    facts.reserve(m_Settings.size());
    for (const IAPSettings* product : m_Settings)
        facts.push_back(m_Host.Facts(*product));
    for (size_t index : OffersRules::Select(facts, m_Slots.size()))
    {
        const IAPSettings* product = m_Settings[index];
        const OffersRules::SlotView view = OffersRules::TakesSlot(facts[index]);
        // The selection's size is the next free slot, so the product is pushed only after its slot
        // was taken.
        GuiOfferButton* slot = m_Slots[m_Selection.size()];
        if (view.Countdown)
            slot->Show(product->MainScreenIcon, view.Remaining);
        else
            slot->Show(product->MainScreenIcon, product->MainScreenIconText);
        m_Selection.push_back(product);
    }
    for (size_t i = m_Selection.size(); i < m_Slots.size(); ++i)
        m_Slots[i]->Hide();
}

void GuiOffers::OnButton(int32_t index)
{
    ForceUpdate();
    // The index is checked because fewer products than slots may be selected, and OnDeactivate
    // empties the list.
    if (index >= 0 && size_t(index) < m_Selection.size() && m_Host.Tap)
        m_Host.Tap(*m_Selection[size_t(index)]);
}

} // namespace Ostrel::Game
