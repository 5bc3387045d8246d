#pragma once

#include "UI/GuiGame/Units/GuiUpgradeScreen.h"

namespace Ostrel::Game
{

// The upgrade screen of a town's stable (the waggons): its transport per second, the cargo its
// waggons unload per second and the cargo of one waggon. Everything else is the base's.
class GuiUpgradeScreenStable final : public GuiUpgradeScreen
{
public:
    GuiUpgradeScreenStable() = default;
    GuiUpgradeScreenStable(const GuiUpgradeScreenStable&) = delete;

protected:
    void FillUpgradeValues(int32_t index, Upgrade& row) override;
};

} // namespace Ostrel::Game
