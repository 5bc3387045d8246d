/*
 * Builds the artifact cards through a scroll handler made in OnInitialize and keeps its own copy
 * of the list from SetData until OnClosed. The OK button does no more than call Close, so the
 * claim sits in OnClosed and doesn't depend on that button. With no manager or an empty list
 * nothing is claimed.
 */
#include "Features/Artifacts/GuiItemMergeCompletedPopup.h"

#include "Simulation/Services/IArtifactManager.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiItemArtifact.h"

namespace Ostrel::Game
{

void GuiItemMergeCompletedPopup::OnInitialize()
{
    m_ArtifactScrollHandler = std::make_unique<GuiScrollViewHandler<IArtifact*>>(m_Parts.ScrollRect, nullptr,
                                                                                 m_Parts.ArtifactPrefab);
}

void GuiItemMergeCompletedPopup::OnPreopen()
{
    // A handle of 0 means not registered, so a repeated preopen adds no second listener.
    if (m_Parts.OkButton != nullptr && m_OkHandle == 0)
        m_OkHandle = m_Parts.OkButton->AddListener([this] { Close(); });
}

void GuiItemMergeCompletedPopup::SetData(std::span<IArtifact* const> artifacts, IArtifactManager* manager)
{
    // The old cards go first, because the span given to the handler points into the vector
    // rewritten next.
    CleanUp();
    m_Artifacts.assign(artifacts.begin(), artifacts.end());
    m_Manager = manager;
    if (!m_ArtifactScrollHandler)
        return;
    m_ArtifactScrollHandler->SetData(std::span<IArtifact* const>(m_Artifacts), {},
                                     [](GuiItem<IArtifact*>& item)
                                     {
                                         if (auto* card = dynamic_cast<GuiItemArtifact*>(&item))
                                         {
                                             card->SetAdditionalParams(false);
                                             card->ShowNotification(false);
                                         }
                                     });
}

void GuiItemMergeCompletedPopup::OnClosed()
{
    // Must run before the resets below, which wipe both the manager and the list it needs.
    if (m_Manager != nullptr && !m_Artifacts.empty())
        m_Manager->ClaimAllMergedItems(&m_Artifacts);
    m_Manager = nullptr;
    CleanUp();
    m_Artifacts.clear();
    if (m_Parts.OkButton != nullptr && m_OkHandle != 0)
        m_Parts.OkButton->RemoveListener(m_OkHandle);
    m_OkHandle = 0;
}

void GuiItemMergeCompletedPopup::CleanUp()
{
    if (m_ArtifactScrollHandler)
        m_ArtifactScrollHandler->CleanUp();
}

} // namespace Ostrel::Game
