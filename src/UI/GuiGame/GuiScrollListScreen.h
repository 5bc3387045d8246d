#pragma once

#include "Simulation/Services/Equipment.h"
#include "Simulation/Services/ICaptainManager.h"
#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/GuiScrollViewHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Engine
{
class ScrollRect;
class Scrollbar;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class GuiDefaultHeader;

// The shared list screen for choosing an artifact or a captain, filled by the captain hiring
// screen after it opened the list. It closes itself when the player comes back to it from the
// upgrade it started.
class GuiScrollListScreen : public GuiScreen
{
public:
    static constexpr int32_t NO_ARTIFACT_IN_SLOT_CAPTION = 20100120;
    static constexpr int32_t ARTIFACT_CAPTION = 20100121;

    using ArtifactItem = GuiItem<IArtifact*>;
    using CaptainItem = GuiItem<IPortCaptain*>;

    struct Parts
    {
        ArtifactItem* ArtifactTemplate = nullptr;
        CaptainItem* CaptainTemplate = nullptr;
        GuiDefaultHeader* DefaultHeader = nullptr;
        Engine::ScrollRect* ScrollRect = nullptr;
        Engine::Scrollbar* ScrollBar = nullptr;
        GuiButton* UpgradeButton = nullptr;
        Shared::LocalizedText* NoItemText = nullptr;
        Shared::LocalizedText* InteractionDesc = nullptr;
    };

    GuiScrollListScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    // The captain card a feature builds in place of the plain one (before or after game-init).
    void SetCaptainTemplate(CaptainItem* captainTemplate);
    const Parts& GetParts() const { return m_Parts; }

    // The entry of a free captain, which the tutorial points at (the last such entry).
    Engine::Transform* CaptainItemTransform_Tutorial = nullptr;

    void SetArtifactData(std::span<IArtifact* const> artifacts,
                         std::function<void(IArtifact*, ArtifactItem&)> onArtifactSelected,
                         std::function<void(ArtifactItem&)> onItemInitialized,
                         std::function<void()> onUpgrade, bool noArtifactInSlot, float pos);
    void SetCaptainData(std::span<IPortCaptain* const> captains,
                        std::function<void(IPortCaptain*, CaptainItem&)> onCaptainSelected,
                        std::function<void(CaptainItem&)> onItemInitialized, int32_t header);

    GuiScrollViewHandler<IArtifact*>* ArtifactHandler() const { return m_ArtifactScrollHandler.get(); }
    GuiScrollViewHandler<IPortCaptain*>* CaptainHandler() const { return m_CaptainScrollHandler.get(); }

    void OnInitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;

private:
    void CleanUp();
    void OnUpgradeButton();
    void ShowListTexts(bool empty);

    Parts m_Parts;
    std::unique_ptr<GuiScrollViewHandler<IArtifact*>> m_ArtifactScrollHandler;
    std::unique_ptr<GuiScrollViewHandler<IPortCaptain*>> m_CaptainScrollHandler;
    std::function<void(CaptainItem&)> m_OnCaptainItemInitialized;
    std::function<void()> m_OnUpgrade;
    int32_t m_UpgradeHandle = 0;
    bool m_ReturnFromUpgrade = false;
};

} // namespace Ostrel::Game
