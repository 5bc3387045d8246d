#pragma once

#include "UI/GuiGame/GuiBehaviour.h"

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

class IArtifact;

// The slot icon of one artifact: its picture at its rank with the rank badge, in a group that is
// hidden while the slot shows no artifact. The artifact features' richer icon (notification mark,
// booster cooldown) builds on it; here the two flags are taken and not drawn.
class GuiArtifactIconItem : public GuiBehaviour
{
public:
    struct Parts
    {
        Engine::GameObject* Group = nullptr;
        Engine::Image* Image = nullptr;
        Shared::LocalizedText* Rank = nullptr;
    };

    explicit GuiArtifactIconItem(const Parts& parts) : m_Parts(parts) {}
    GuiArtifactIconItem(const GuiArtifactIconItem& other) : GuiBehaviour(other), m_Parts(other.m_Parts) {}

    const Parts& GetParts() const { return m_Parts; }
    // Shows the group with the artifact's picture and rank (null hides the icon).
    void ShowItem(const IArtifact* artifact, bool showNotification, bool dontShowCooldown);
    void HideItem();
    const IArtifact* Artifact() const { return m_Artifact; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Parts m_Parts;
    const IArtifact* m_Artifact = nullptr;
};

} // namespace Ostrel::Game
