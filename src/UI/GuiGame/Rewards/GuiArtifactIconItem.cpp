/*
 * Draws one artifact slot: picture, rank badge, notification mark and a ring for the running
 * booster or its cooldown. ShowItem remembers the artifact and sets the whole slot; the
 * UpdateItemTimer without arguments can then be called again and again to move the ring from that
 * artifact's booster and the current time. The artifact is not owned, so it must stay alive until
 * another ShowItem, HideItem or Activate replaces it. Activate and Deactivate handle the click
 * listener apart from what is shown.
 */
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "UI/GuiGame/GuiButtonCustom.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "Utils/CachedDateTime.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{
namespace
{
void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

void ShowRing(Engine::Image* ring, bool show, float fill)
{
    if (ring == nullptr)
        return;
    ring->GetGameObject().SetActive(show);
    ring->SetFillAmount(fill);
}
} // namespace

void GuiArtifactIconItem::ShowItem(const IArtifact* artifact, bool showNotification, bool dontShowCooldown)
{
    m_Artifact = artifact;
    SetActive(m_Parts.Group, true);
    SetActive(m_Parts.NoItem, artifact == nullptr);
    if (m_Parts.Image != nullptr)
        m_Parts.Image->GetGameObject().SetActive(artifact != nullptr);
    // Both badges go off first because ShowBadge only ever turns one on; without this, a slot
    // changing from a top-rank artifact to a lower one would show two.
    SetActive(m_Parts.RankGroup, false);
    SetActive(m_Parts.TopRankGroup, false);
    if (artifact != nullptr)
    {
        const ArtifactSettings* settings = artifact->Settings();
        ShowRewardPicture(m_Parts.Image,
                          settings != nullptr ? settings->GetSprite(artifact->Rank()) : std::string());
        ShowBadge(*artifact);
    }
    SetActive(m_Parts.Notification, showNotification);
    // The flag is not remembered: a later call of UpdateItemTimer without arguments shows the ring
    // again.
    if (dontShowCooldown)
        UpdateItemTimer(false, false, 0.0, 0.0, false);
    else
        UpdateItemTimer();
}

void GuiArtifactIconItem::ShowBadge(const IArtifact& artifact)
{
    const ArtifactSettings* settings = artifact.Settings();
    // Ranks count from zero: with 5 booster setups rank 4 is the top one and its label reads 5.
    // The size is cast before the subtraction, so an empty list gives -1 rather than a huge
    // unsigned number.
    const bool top =
        settings != nullptr && artifact.Rank() == static_cast<int32_t>(settings->BoosterSetups.size()) - 1;
    const std::string text =
        m_Parts.ShortRank ? GuiStringBuilder::Get(int64_t(artifact.Rank() + 1), false)
                          : GuiStringBuilder::Get(Shared::TextDatabase::Localize(GuiRewardTextIds::Rank),
                                                  artifact.Rank() + 1, true);
    // Icons built without a top-rank badge show every rank on the normal one.
    const bool onTop = top && m_Parts.TopRankGroup != nullptr;
    SetActive(onTop ? m_Parts.TopRankGroup : m_Parts.RankGroup, true);
    if (Shared::LocalizedText* label = onTop ? m_Parts.TopRank : m_Parts.Rank)
        label->SetText(text);
}

void GuiArtifactIconItem::HideItem()
{
    m_Artifact = nullptr;
    SetActive(m_Parts.Group, false);
}

void GuiArtifactIconItem::UpdateItemTimer(bool boosterActive, bool coolDownActive, double remainingTime,
                                          double maxDuration, bool showTimer)
{
    const bool any = boosterActive || coolDownActive;
    // The fill is the share of time left: 30 s of 120 s gives 0.25. A time already past clamps to
    // 0, and a zero duration gives 0 instead of a division by zero.
    const float fill =
        maxDuration > 0.0 ? static_cast<float>(std::clamp(remainingTime / maxDuration, 0.0, 1.0)) : 0.0f;
    ShowRing(m_Parts.Progress, any && boosterActive, fill);
    ShowRing(m_Parts.Cooldown, any && coolDownActive, fill);
    if (m_Parts.Timer == nullptr)
        return;
    m_Parts.Timer->GetGameObject().SetActive(any && showTimer);
    if (!any || !showTimer)
        return;
    // Reached only through a direct call with showTimer set, since the overload without arguments
    // passes false. Fractions are rounded to whole seconds, ties to the even one in the default
    // rounding mode: 2.5 becomes 2, 3.5 becomes 4.
    if (remainingTime <= 0.0)
        m_Parts.Timer->SetText(Shared::TextDatabase::Localize(GuiRewardTextIds::MergeReady));
    else
        m_Parts.Timer->SetText(
            Shared::DateTimeLocalization::ToTimeString(std::nearbyint(remainingTime), true));
}

void GuiArtifactIconItem::UpdateItemTimer()
{
    const ::Booster* booster = m_Artifact != nullptr ? m_Artifact->Booster() : nullptr;
    if (booster == nullptr)
    {
        UpdateItemTimer(false, false, 0.0, 0.0, false);
        return;
    }
    const Shared::DateTime now = CachedDateTime::UtcNow();
    // A running booster wins over a cooldown. A permanent one has no end to count down to, so it
    // skips this branch and shows a ring only if a cooldown is active.
    if (booster->IsActive() && !booster->IsPermanent())
        UpdateItemTimer(true, false, (booster->Expiration() - now).TotalSeconds(),
                        booster->MaxDurationInSeconds(), false);
    else if (booster->IsCooldownActive())
        UpdateItemTimer(false, true, (booster->Cooldown() - now).TotalSeconds(),
                        booster->MaxCooldownInSeconds(), false);
    else
        UpdateItemTimer(false, false, 0.0, 0.0, false);
}

void GuiArtifactIconItem::Activate(std::function<void(int32_t)> listener, int32_t index)
{
    // Removing the earlier listener first keeps a repeated Activate from leaving two on the
    // button. The slot also forgets its artifact, so ShowItem has to come after Activate.
    Deactivate();
    m_Artifact = nullptr;
    if (m_Parts.Button == nullptr)
        return;
    m_Parts.Button->CustomData = index;
    m_ListenerHandle = m_Parts.Button->AddListener(GuiButtonCustom::CustomListener(std::move(listener)));
}

void GuiArtifactIconItem::Deactivate()
{
    // Handle 0 means that no listener is held, which makes a second Deactivate do nothing.
    if (m_Parts.Button != nullptr && m_ListenerHandle != 0)
        m_Parts.Button->RemoveCustomListener(m_ListenerHandle);
    m_ListenerHandle = 0;
}

Engine::Vector3 GuiArtifactIconItem::GetPos() const
{
    return m_Parts.Group != nullptr ? m_Parts.Group->GetTransform().Position() : Engine::Vector3{};
}

void GuiArtifactIconItem::OnCloned(const Engine::CloneMap& map)
{
    // The copied pointers still name the source icon's objects; each is exchanged for its
    // counterpart in the clone. A pointer added to the parts needs a line here too, or the clone
    // would draw on the original.
    m_Parts.Group = map.Map(m_Parts.Group);
    m_Parts.Image = map.Map(m_Parts.Image);
    m_Parts.Rank = map.Map(m_Parts.Rank);
    m_Parts.RankGroup = map.Map(m_Parts.RankGroup);
    m_Parts.TopRankGroup = map.Map(m_Parts.TopRankGroup);
    m_Parts.TopRank = map.Map(m_Parts.TopRank);
    m_Parts.NoItem = map.Map(m_Parts.NoItem);
    m_Parts.Notification = map.Map(m_Parts.Notification);
    m_Parts.Progress = map.Map(m_Parts.Progress);
    m_Parts.Cooldown = map.Map(m_Parts.Cooldown);
    m_Parts.Timer = map.Map(m_Parts.Timer);
    m_Parts.Button = map.Map(m_Parts.Button);
    // The copied handle belongs to the source's registration, so the clone starts without one and
    // needs its own Activate.
    m_ListenerHandle = 0;
}

} // namespace Ostrel::Game
