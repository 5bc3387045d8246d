#pragma once

#include "UI/GuiGame/Ships/DockShipVisual.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"

namespace Ostrel::Game
{

class BaseVisual;
class DockVisual;
class Port;

// A unit visual of the port as the unit screens see it: its name and the model that stands for it.
// It lives inside its visual and is never copied with it (a clone makes its
// own over itself).
class UnitGuiView : public IGuiUnitVisual
{
public:
    explicit UnitGuiView(const BaseVisual& visual) : m_Visual(visual) {}
    UnitGuiView(const UnitGuiView&) = delete;
    UnitGuiView& operator=(const UnitGuiView&) = delete;

    int32_t NameID() const override;
    Engine::GameObject* VisualUI() const override;
    bool BetterCaptainAvailable() const override;
    bool BetterArtifactsAvailable() const override;
    bool BetterArtifactAvailable(int32_t slot) const override;
    void ForceRefresh() override;

private:
    const BaseVisual& m_Visual;
};

// A dock's visual as the unit screens and the ship choice and repaint screens see it: besides the
// unit's view, its live ship model and its ship record, whose changes the dock visual carries out
// (the model is refreshed or replaced).
class DockGuiView final : public UnitGuiView, public IDockShipVisual
{
public:
    explicit DockGuiView(DockVisual& dock);

    bool IsDockVisual() const override { return true; }
    Engine::GameObject* ActiveShipVisual() const override;
    int32_t RepaintCount() const override;

    ShipSettings* CurrentShipSettings() const override;
    ShipBuilder::ShipVariant ActiveShipVariant() const override;
    void RepaintShip(const ShipBuilder::ShipVariant& ship) override;
    void ChangeShip(const ShipBuilder::ShipVariant& newShip) override;

private:
    DockVisual& m_Dock;
};

// The port scene as the dock upgrade screen steps through it: its dock visuals in order.
class PortGuiScene final : public IGuiUnitPortScene
{
public:
    explicit PortGuiScene(const Port& port) : m_Port(port) {}
    PortGuiScene(const PortGuiScene&) = delete;
    PortGuiScene& operator=(const PortGuiScene&) = delete;

    int32_t DockVisualCount() const override;
    IGuiUnitVisual* DockVisual(int32_t index) const override;

private:
    const Port& m_Port;
};

} // namespace Ostrel::Game
