#pragma once

#include "Features/Stars/GuiStarRows.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <memory>

class SimData;
class SimPort;
class SimUnit;

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;

// Before a dock is upgraded to the level of its next big star: what the enhancement brings (the
// production gain, the workers and the next upgrade level; for a stable its transport and
// upgrades) and how long it lasts. OK upgrades the unit once (the screen goes dark at the first
// press) and closes every screen three frames later; the town counts the enhancement only when
// the purchase went through.
class GuiStartEnhanceScreen final : public GuiScreen
{
public:
    static constexpr int32_t CLOSE_FRAMES = 3;

    struct Parts
    {
        GuiStarUpgrade GroupOverallProduction;
        GuiStarUpgrade GroupWorkers;
        GuiStarUpgrade GroupUpgrades;
        GuiStarUpgrade GroupOverallProductionStable;
        GuiStarUpgrade GroupUpgradesStable;
        Shared::LocalizedText* Duration = nullptr;
        GuiButton* CloseButton = nullptr;
        GuiButton* OkButton = nullptr;
    };

    GuiStartEnhanceScreen() = default;
    explicit GuiStartEnhanceScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    void SetData(SimPort& port, SimUnit& simUnit, std::shared_ptr<SimData> origData,
                 std::shared_ptr<SimData> newData, int32_t unitLevel, int32_t newMaxLevel,
                 int32_t totalMaxLevel);
    void OnOk();

    void OnInitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;

    bool DataReady() const { return m_DataReady; }

private:
    void Fill();
    Engine::Routine Finish();

    Parts m_Parts;
    SimPort* m_SimPort = nullptr;
    SimUnit* m_SimUnit = nullptr;
    StarUnitKind m_UnitType = StarUnitKind::Other;
    int32_t m_UnitLevel = 0;
    int32_t m_NewMaxLevel = 0;
    int32_t m_TotalMaxLevel = 0;
    std::shared_ptr<SimData> m_OrigData;
    std::shared_ptr<SimData> m_NewData;
    Sprite m_StableProductionSprite;
    bool m_DataReady = false;
    bool m_Pressed = false;
    int32_t m_OkHandle = 0;
    int32_t m_CloseHandle = 0;
};

} // namespace Ostrel::Game
