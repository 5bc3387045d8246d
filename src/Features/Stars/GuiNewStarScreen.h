#pragma once

#include "Features/Stars/GuiStarRows.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

class SimData;
class SimPort;
class SimUnit;

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiButton;
class GuiGameMain;
class UserData;

// The big star milestone of a unit: the stars won, what the milestone improved (production,
// workers and the next upgrade level; for a stable its transport and upgrades) and OK, which flies
// the stars to the HUD, shows the new prestige and closes. The milestone is paid when the data
// arrive, once per SetData; a screen opened above it and closed again only redraws. Not closed by
// the back key.
class GuiNewStarScreen final : public GuiScreen
{
public:
    struct Parts
    {
        // m_Star, then the optional m_Star1 to m_Star4.
        std::vector<Engine::Transform*> Stars;
        GuiStarUpgrade GroupOverallProduction;
        GuiStarUpgrade GroupWorkers;
        GuiStarUpgrade GroupUpgrades;
        GuiStarUpgrade GroupOverallProductionStable;
        GuiStarUpgrade GroupUpgradesStable;
        GuiButton* OkButton = nullptr;
    };

    GuiNewStarScreen() = default;
    explicit GuiNewStarScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    // Where the stars and prestige are credited (nullptr: nothing is paid).
    void SetUser(UserData* user) { m_User = user; }

    void SetData(SimPort& port, SimUnit& unit, std::shared_ptr<SimData> origData, int32_t newMaxLevel);
    void OnOk();

    bool IsClosedByBackButton() const override { return false; }
    void OnInitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;

    bool DataReady() const { return m_DataReady; }
    int64_t BonusPrestige() const { return m_BonusPrestige; }

private:
    void DataStep(bool pay);
    Engine::Routine OkSequence();
    GuiGameMain* Main() const;

    Parts m_Parts;
    UserData* m_User = nullptr;
    SimPort* m_SimPort = nullptr;
    SimUnit* m_SimUnit = nullptr;
    int32_t m_NewMaxLevel = 0;
    std::shared_ptr<SimData> m_OrigData;
    Sprite m_StableProductionSprite;
    bool m_DataReady = false;
    bool m_OkPressed = false;
    std::vector<Engine::Transform*> m_Stars;
    int64_t m_BonusPrestige = 0;
    int32_t m_OkHandle = 0;
};

} // namespace Ostrel::Game
