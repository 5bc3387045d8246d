/*
 * Shows either artifacts or captains in one scroll view: two handlers, one for each kind, share
 * the same scroll rect and scrollbar, so a fill first empties both. OnPreopen resets the upgrade
 * state, and the caller then fills the list through SetArtifactData or SetCaptainData. Running the
 * upgrade callback raises a flag that OnActivated reads when the screen is on top again, and the
 * screen then closes.
 */
#include "UI/GuiGame/GuiScrollListScreen.h"

#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

void GuiScrollListScreen::OnInitialize()
{
    // The handlers take the part pointers at construction, so SetParts has to come before this; a
    // later call does not reach them.
    m_ArtifactScrollHandler = std::make_unique<GuiScrollViewHandler<IArtifact*>>(
        m_Parts.ScrollRect, m_Parts.ScrollBar, m_Parts.ArtifactTemplate);
    m_CaptainScrollHandler = std::make_unique<GuiScrollViewHandler<IPortCaptain*>>(
        m_Parts.ScrollRect, m_Parts.ScrollBar, m_Parts.CaptainTemplate);
}

void GuiScrollListScreen::SetCaptainTemplate(CaptainItem* captainTemplate)
{
    m_Parts.CaptainTemplate = captainTemplate;
    // Before OnInitialize there is no handler yet, and the template stored above is picked up
    // there. Afterwards the handler has to be made anew, since it takes its template only in its
    // constructor.
    if (m_CaptainScrollHandler)
        m_CaptainScrollHandler = std::make_unique<GuiScrollViewHandler<IPortCaptain*>>(
            m_Parts.ScrollRect, m_Parts.ScrollBar, m_Parts.CaptainTemplate);
}

void GuiScrollListScreen::OnPreopen()
{
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->RegisterCloseCallback([this] { Close(); });
    if (m_Parts.UpgradeButton != nullptr)
    {
        m_UpgradeHandle = m_Parts.UpgradeButton->AddListener([this] { OnUpgradeButton(); });
        m_Parts.UpgradeButton->GetGameObject().SetActive(false);
    }
    m_ReturnFromUpgrade = false;
    // SetCaptainData does not touch this callback, so without the reset here a captain list would
    // keep the one from an earlier artifact list.
    m_OnUpgrade = nullptr;
}

void GuiScrollListScreen::OnActivated()
{
    // This hook also runs on the first opening, but OnPreopen has just cleared the flag then, so
    // the list stays open.
    if (m_ReturnFromUpgrade)
    {
        m_ReturnFromUpgrade = false;
        Close();
    }
}

void GuiScrollListScreen::OnClosed()
{
    CleanUp();
    if (m_Parts.UpgradeButton != nullptr)
        m_Parts.UpgradeButton->RemoveListener(m_UpgradeHandle);
    m_UpgradeHandle = 0;
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->UnregisterCloseCallback();
}

void GuiScrollListScreen::CleanUp()
{
    // It points into an entry that is released below and may be bound to another captain at the
    // next fill.
    CaptainItemTransform_Tutorial = nullptr;
    if (m_ArtifactScrollHandler)
        m_ArtifactScrollHandler->CleanUp();
    if (m_CaptainScrollHandler)
        m_CaptainScrollHandler->CleanUp();
}

void GuiScrollListScreen::ShowListTexts(bool empty)
{
    if (m_Parts.NoItemText != nullptr)
        m_Parts.NoItemText->GetGameObject().SetActive(empty);
    if (m_Parts.InteractionDesc != nullptr)
        m_Parts.InteractionDesc->GetGameObject().SetActive(!empty);
}

void GuiScrollListScreen::SetArtifactData(std::span<IArtifact* const> artifacts,
                                          std::function<void(IArtifact*, ArtifactItem&)> onArtifactSelected,
                                          std::function<void(ArtifactItem&)> onItemInitialized,
                                          std::function<void()> onUpgrade, bool noArtifactInSlot, float pos)
{
    CleanUp();
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->Initialize(noArtifactInSlot ? NO_ARTIFACT_IN_SLOT_CAPTION : ARTIFACT_CAPTION);
    if (m_ArtifactScrollHandler)
    {
        m_ArtifactScrollHandler->SetData(artifacts, std::move(onArtifactSelected),
                                         std::move(onItemInitialized));
        m_ArtifactScrollHandler->ShowPosition(pos);
    }
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->ShowCloseButton(true, GuiDefaultHeader::CloseMask::Normal);
    ShowListTexts(artifacts.empty());
    if (m_Parts.UpgradeButton != nullptr)
        m_Parts.UpgradeButton->GetGameObject().SetActive(false);
    m_ReturnFromUpgrade = false;
    m_OnUpgrade = std::move(onUpgrade);
}

void GuiScrollListScreen::SetCaptainData(std::span<IPortCaptain* const> captains,
                                         std::function<void(IPortCaptain*, CaptainItem&)> onCaptainSelected,
                                         std::function<void(CaptainItem&)> onItemInitialized, int32_t header)
{
    CleanUp();
    if (GuiDefaultHeader* defaultHeader = m_Parts.DefaultHeader)
    {
        defaultHeader->Initialize(header);
        defaultHeader->ShowCloseButton(!GameServices::BlackBoard().CaptainBuyForFree(),
                                       GuiDefaultHeader::CloseMask::Normal);
    }
    m_OnCaptainItemInitialized = std::move(onItemInitialized);
    if (m_CaptainScrollHandler)
    {
        m_CaptainScrollHandler->SetData(captains, std::move(onCaptainSelected),
                                        [this](CaptainItem& entry)
                                        {
                                            if (m_OnCaptainItemInitialized)
                                                m_OnCaptainItemInitialized(entry);
                                            IPortCaptain* captain = entry.Item();
                                            // Entries are initialized in list order and a later
                                            // match overwrites an earlier one: prices 5, 0, 0
                                            // leave the third entry here.
                                            if (captain != nullptr && captain->Price().Amount().IsZero())
                                                CaptainItemTransform_Tutorial = &entry.GetTransform();
                                        });
        m_CaptainScrollHandler->ShowPosition(1.0f);
    }
    ShowListTexts(captains.empty());
    m_ReturnFromUpgrade = false;
}

void GuiScrollListScreen::OnUpgradeButton()
{
    if (!m_OnUpgrade)
        return;
    // Run from a copy: if the callback leads back to OnPreopen or SetArtifactData, m_OnUpgrade
    // changes while the function is still running.
    std::function<void()> upgrade = m_OnUpgrade;
    upgrade();
    // Set after the call, because a refill from inside the callback clears the flag, and the next
    // OnActivated has to find it set.
    m_ReturnFromUpgrade = true;
}

} // namespace Ostrel::Game
