/*
 * Fills the comparison rows of the star screens from two SimData, the state before and the state
 * after. Fill handles a whole group: it picks the rows by the unit's kind, toggles them through
 * Show, works out one icon and one caption, then hands each visible row to its own filler. No
 * state is kept here; the widgets behind the row's pointers are changed in place, and the value
 * texts come from StarMilestone.
 */
#include "Features/Stars/GuiStarRows.h"

#include "Simulation/SimData.h"
#include "Simulation/Units/SimDock.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

void GuiStarRows::Show(const GuiStarUpgrade& row, bool shown)
{
    // SetActive is called only on a real change, so refilling an open screen leaves rows that are
    // already right alone.
    if (row.Parent != nullptr && row.Parent->ActiveSelf() != shown)
        row.Parent->SetActive(shown);
}

void GuiStarRows::FillProduction(const GuiStarUpgrade& row, int32_t caption, const Sprite& icon,
                                 const SimData& previous, const SimData& next)
{
    // Caption, icon and value are handled apart, so a row that lacks one widget still gets the
    // others.
    if (row.Caption != nullptr && caption != 0)
        row.Caption->SetID(caption);
    if (row.Image != nullptr && !icon.empty())
        row.Image->SetSpritePath(icon);
    if (row.BonusValue == nullptr)
        return;
    const std::string gain = StarMilestone::GainText(previous.ValuePerSec, next.ValuePerSec);
    // Set on every fill and not just to hide: the row is reused, so a value hidden for one unit
    // has to come back for the next.
    row.BonusValue->GetGameObject().SetActive(!gain.empty());
    row.BonusValue->SetText(gain);
}

void GuiStarRows::FillUpgrades(const GuiStarUpgrade& row, int32_t newStarLevel, int32_t unitLevel,
                               int32_t unitMaxLevel)
{
    if (row.Parent == nullptr || row.BonusValue == nullptr)
        return;
    row.BonusValue->SetText(StarMilestone::UpgradesText(newStarLevel, unitLevel, unitMaxLevel));
}

void GuiStarRows::FillWorkers(const GuiStarUpgrade& row, const SimData& previous, const SimData& next)
{
    if (row.Parent == nullptr || row.BonusValue == nullptr)
        return;
    row.BonusValue->SetText(StarMilestone::WorkersText(previous, next));
}

Sprite GuiStarRows::IconOf(const GuiStarUpgrade& row)
{
    if (row.Image == nullptr || row.Image->GetSprite() == nullptr)
        return {};
    return row.Image->GetSprite()->Name();
}

Sprite GuiStarRows::ProductionIcon(const SimUnit& unit, const SimPort* port, const Sprite& stableSprite)
{
    switch (StarMilestone::KindOf(unit))
    {
    case StarUnitKind::Production:
        return StarMilestone::PrimaryCommodityIcon(port);
    case StarUnitKind::Stable:
        return stableSprite;
    case StarUnitKind::Dock:
        // The cast is unchecked and relies on KindOf giving Dock for nothing but a SimDock.
        return StarMilestone::DockCurrencyIcon(static_cast<const SimDock&>(unit).ProducedCurrency());
    case StarUnitKind::Other:
        break;
    }
    // An empty sprite makes FillProduction keep the picture the row already has.
    return {};
}

void GuiStarRows::Fill(const GuiStarGroups& groups, const SimUnit& unit, const SimPort* port,
                       const Sprite& stableSprite, const SimData& previous, const SimData& next,
                       int32_t newStarLevel, int32_t unitLevel, int32_t unitMaxLevel)
{
    const StarUnitKind kind = StarMilestone::KindOf(unit);
    const bool stable = kind == StarUnitKind::Stable;
    // Both sets are switched on every call, because the same rows may last have shown a unit of
    // the other kind.
    Show(groups.ProductionStable, stable);
    Show(groups.UpgradesStable, stable);
    Show(groups.Production, !stable);
    Show(groups.Workers, !stable);
    Show(groups.Upgrades, !stable);
    const Sprite icon = ProductionIcon(unit, port, stableSprite);
    const int32_t caption = StarMilestone::Caption(kind, false);
    if (stable)
    {
        FillProduction(groups.ProductionStable, caption, icon, previous, next);
        FillUpgrades(groups.UpgradesStable, newStarLevel, unitLevel, unitMaxLevel);
        return;
    }
    FillUpgrades(groups.Upgrades, newStarLevel, unitLevel, unitMaxLevel);
    FillProduction(groups.Production, caption, icon, previous, next);
    FillWorkers(groups.Workers, previous, next);
}

} // namespace Ostrel::Game
