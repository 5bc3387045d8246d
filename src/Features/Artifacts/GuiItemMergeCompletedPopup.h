#pragma once

#include "Simulation/Services/Equipment.h"
#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/GuiScrollViewHandler.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine
{
class ScrollRect;
}

namespace Ostrel::Game
{

class GuiButton;
class GuiItemArtifact;
class IArtifactManager;

// The results of the completed merges, one artifact card each; closing the popup (OK or back)
// claims exactly the results shown into the inventory.
class GuiItemMergeCompletedPopup : public GuiScreen
{
public:
    struct Parts
    {
        GuiItemArtifact* ArtifactPrefab = nullptr;
        Engine::ScrollRect* ScrollRect = nullptr;
        GuiButton* OkButton = nullptr;
    };

    GuiItemMergeCompletedPopup() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // The results to show and the manager that claims them when the popup closes.
    void SetData(std::span<IArtifact* const> artifacts, IArtifactManager* manager);
    const std::vector<IArtifact*>& Artifacts() const { return m_Artifacts; }
    GuiScrollViewHandler<IArtifact*>* Handler() const { return m_ArtifactScrollHandler.get(); }

    void OnInitialize() override;
    void OnPreopen() override;
    void OnClosed() override;

private:
    void CleanUp();

    Parts m_Parts;
    std::unique_ptr<GuiScrollViewHandler<IArtifact*>> m_ArtifactScrollHandler;
    std::vector<IArtifact*> m_Artifacts;
    IArtifactManager* m_Manager = nullptr;
    int32_t m_OkHandle = 0;
};

} // namespace Ostrel::Game
