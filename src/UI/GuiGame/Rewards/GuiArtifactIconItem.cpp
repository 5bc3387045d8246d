#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"

#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

void GuiArtifactIconItem::ShowItem(const IArtifact* artifact, bool /*showNotification*/,
                                   bool /*dontShowCooldown*/)
{
    if (artifact == nullptr)
    {
        HideItem();
        return;
    }
    m_Artifact = artifact;
    if (m_Parts.Group != nullptr)
        m_Parts.Group->SetActive(true);
    const ArtifactSettings* settings = artifact->Settings();
    ShowRewardPicture(m_Parts.Image,
                      settings != nullptr ? settings->GetSprite(artifact->Rank()) : std::string());
    if (m_Parts.Rank != nullptr)
        m_Parts.Rank->SetText(GuiStringBuilder::Get(Shared::TextDatabase::Localize(GuiRewardTextIds::Rank),
                                                    artifact->Rank() + 1, true));
}

void GuiArtifactIconItem::HideItem()
{
    m_Artifact = nullptr;
    if (m_Parts.Group != nullptr)
        m_Parts.Group->SetActive(false);
}

void GuiArtifactIconItem::OnCloned(const Engine::CloneMap& map)
{
    m_Parts.Group = map.Map(m_Parts.Group);
    m_Parts.Image = map.Map(m_Parts.Image);
    m_Parts.Rank = map.Map(m_Parts.Rank);
}

} // namespace Ostrel::Game
