/*
 * Fills an artifact card from its artifact and switches between its looks. Init stores the
 * artifact in the base class and writes the picture, texts and count; SetAdditionalParams reads it
 * back through Item() to choose the background, so it belongs after Init. Without an artifact the
 * card shows its invalid group instead of the valid one. Absent parts are skipped.
 */
#include "UI/GuiGame/Rewards/GuiItemArtifact.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

void SetText(Shared::LocalizedText* label, std::string_view text)
{
    if (label != nullptr)
        label->SetText(text);
}

// Replaces the first placeholder only, three characters long: "For {0}" with "5m" gives "For 5m".
// A format without one comes back unchanged.
std::string Replace(std::string format, std::string_view value)
{
    const size_t at = format.find("{0}");
    if (at != std::string::npos)
        format.replace(at, 3, value);
    return format;
}
} // namespace

void GuiItemArtifact::Init(IArtifact* artifact)
{
    GuiItem<IArtifact*>::Init(artifact);
    SetActive(m_Parts.ItemValidGroup, artifact != nullptr);
    SetActive(m_Parts.ItemInvalidGroup, artifact == nullptr);
    // The texts keep their previous contents here; they belong to the valid group that was just
    // hidden.
    if (artifact == nullptr)
        return;
    const ArtifactSettings* settings = artifact->Settings();
    ShowRewardPicture(m_Parts.ItemImage,
                      settings != nullptr ? settings->GetSprite(artifact->Rank()) : std::string());
    SetText(m_Parts.ItemName,
            settings != nullptr ? Shared::TextDatabase::Localize(settings->Name) : std::string());
    // An unassigned stack of 3 shows "3x"; a single artifact or an assigned one shows no count.
    const bool showCount = !artifact->IsAssigned() && artifact->Count() > 1;
    if (m_Parts.ItemCount != nullptr)
    {
        m_Parts.ItemCount->GetGameObject().SetActive(showCount);
        if (showCount)
            m_Parts.ItemCount->SetText(GuiStringBuilder::Get("{0}x", artifact->Count(), true));
    }
    // Ranks start at 0, so the lowest one reads as 1.
    SetText(m_Parts.ItemRank, GuiStringBuilder::Get(Shared::TextDatabase::Localize(GuiRewardTextIds::Rank),
                                                    artifact->Rank() + 1, true));
    ShowBooster(*artifact);
    // Switches the equipped marks on again, so a caller that wants them hidden must call
    // ShowAssignedText(false) after Init. On the built card they sit under the assigned
    // backgrounds and appear only with those.
    ShowAssignedText(true);
}

void GuiItemArtifact::ShowBooster(const IArtifact& artifact)
{
    const ::Booster* booster = artifact.Booster();
    if (booster == nullptr)
        return;
    SetText(m_Parts.BoostDesc, Shared::TextDatabase::Localize(booster->EffectDescription()));
    SetText(m_Parts.BoostValue, booster->ValueText());
    SetText(m_Parts.BoostDuration,
            Replace(Shared::TextDatabase::Localize(DURATION_TEXT),
                    Shared::DateTimeLocalization::ToTimeString(booster->MaxDurationInSeconds(), true)));
}

// Exactly one of the three conditions holds for any input. A missing artifact counts as not
// assigned and gets the normal background, whatever inSelectedSlot says.
void GuiItemArtifact::SetAdditionalParams(bool inSelectedSlot)
{
    const IArtifact* artifact = Item();
    const bool assigned = artifact != nullptr && artifact->IsAssigned();
    SetActive(m_Parts.NormalParent, !assigned);
    SetActive(m_Parts.AssignedParent, assigned && !inSelectedSlot);
    SetActive(m_Parts.AssignedSameSlotParent, assigned && inSelectedSlot);
}

void GuiItemArtifact::ShowAssignedText(bool show)
{
    for (Engine::GameObject* label : m_Parts.AssignedLabels)
        SetActive(label, show);
}

void GuiItemArtifact::ShowNotification(bool show)
{
    SetActive(m_Parts.Notification, show);
}

// Moves the pointers from the template's children to the clone's. A part added to the struct must
// be mapped here too, or the clone would change the template.
void GuiItemArtifact::OnCloned(const Engine::CloneMap& map)
{
    m_Parts.ItemValidGroup = map.Map(m_Parts.ItemValidGroup);
    m_Parts.ItemInvalidGroup = map.Map(m_Parts.ItemInvalidGroup);
    m_Parts.NormalParent = map.Map(m_Parts.NormalParent);
    m_Parts.AssignedParent = map.Map(m_Parts.AssignedParent);
    m_Parts.AssignedSameSlotParent = map.Map(m_Parts.AssignedSameSlotParent);
    m_Parts.Button = map.Map(m_Parts.Button);
    m_Parts.ItemImage = map.Map(m_Parts.ItemImage);
    m_Parts.ItemName = map.Map(m_Parts.ItemName);
    m_Parts.ItemCount = map.Map(m_Parts.ItemCount);
    m_Parts.BoostDesc = map.Map(m_Parts.BoostDesc);
    m_Parts.BoostValue = map.Map(m_Parts.BoostValue);
    m_Parts.ItemRank = map.Map(m_Parts.ItemRank);
    m_Parts.Notification = map.Map(m_Parts.Notification);
    // Taken by reference so that the mapped pointer is written back into the list.
    for (Engine::GameObject*& label : m_Parts.AssignedLabels)
        label = map.Map(label);
    m_Parts.BoostDuration = map.Map(m_Parts.BoostDuration);
}

} // namespace Ostrel::Game
