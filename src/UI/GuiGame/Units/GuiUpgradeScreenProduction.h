#pragma once

#include "UI/GuiGame/Units/GuiUpgradeScreen.h"

namespace Ostrel::Game
{

// The upgrade screen of a town's production (the farm): its output per second, the cargo one
// worker carries and the cargo of a whole work cycle. Everything else is the base's.
class GuiUpgradeScreenProduction final : public GuiUpgradeScreen
{
public:
    GuiUpgradeScreenProduction() = default;
    GuiUpgradeScreenProduction(const GuiUpgradeScreenProduction&) = delete;

protected:
    void FillUpgradeValues(int32_t index, Upgrade& row) override;
};

} // namespace Ostrel::Game
