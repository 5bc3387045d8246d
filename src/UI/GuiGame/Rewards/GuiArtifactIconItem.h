#pragma once

#include "UI/GuiGame/GuiBehaviour.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>

namespace Engine
{
class CloneMap;
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButtonCustom;
class IArtifact;

// The slot icon of one artifact: its picture at its rank with the rank badge (the gold top-rank
// badge at the type's highest rank), the "no item" look for an empty slot, the notification dot,
// and two rings with a timer text: the running ring (a running booster, a running merge) and the
// cooldown ring, each filled to the share of its time left. Any part may be absent.
class GuiArtifactIconItem : public GuiBehaviour
{
public:
    struct Parts
    {
        Engine::GameObject* Group = nullptr;
        Engine::Image* Image = nullptr;
        Shared::LocalizedText* Rank = nullptr;
        Engine::GameObject* RankGroup = nullptr;
        Engine::GameObject* TopRankGroup = nullptr;
        Shared::LocalizedText* TopRank = nullptr;
        Engine::GameObject* NoItem = nullptr;
        Engine::GameObject* Notification = nullptr;
        Engine::Image* Progress = nullptr;
        Engine::Image* Cooldown = nullptr;
        Shared::LocalizedText* Timer = nullptr;
        GuiButtonCustom* Button = nullptr;
        // Small icons show the rank as a bare number.
        bool ShortRank = false;
    };

    explicit GuiArtifactIconItem(const Parts& parts) : m_Parts(parts) {}
    GuiArtifactIconItem(const GuiArtifactIconItem& other) : GuiBehaviour(other), m_Parts(other.m_Parts) {}

    const Parts& GetParts() const { return m_Parts; }
    // Shows the group: the artifact's picture and badge, or the "no item" look for null; the dot
    // as asked; then the rings from the artifact's booster, or none with dontShowCooldown.
    void ShowItem(const IArtifact* artifact, bool showNotification, bool dontShowCooldown);
    void HideItem();
    // With neither flag the rings and the timer hide; otherwise the asked rings show remaining /
    // max (held to 0 .. 1) and the timer, when asked, the time left (text 20350045 once over).
    void UpdateItemTimer(bool boosterActive, bool coolDownActive, double remainingTime, double maxDuration,
                         bool showTimer);
    // The rings of the artifact's booster at the frame's clock: its running time, else its
    // cooldown; no timer text.
    void UpdateItemTimer();
    // The button reports index to listener; the artifact is forgotten.
    void Activate(std::function<void(int32_t)> listener, int32_t index);
    void Deactivate();
    Engine::Vector3 GetPos() const;
    const IArtifact* Artifact() const { return m_Artifact; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowBadge(const IArtifact& artifact);

    Parts m_Parts;
    const IArtifact* m_Artifact = nullptr;
    int32_t m_ListenerHandle = 0;
};

} // namespace Ostrel::Game
