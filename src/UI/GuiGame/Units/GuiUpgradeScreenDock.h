#pragma once

#include "UI/GuiGame/Units/GuiUpgradeScreen.h"

#include <cstdint>

class SimDock;

namespace Engine
{
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class GuiShipPicture;
class GuiUnlockButton;

// The upgrade screen of one dock. Besides the base's level, bar, price and captain card it shows
// the dock's income and ship capacity, the bonuses of the dock's ship and the look of an exclusive
// ship, steps to the previous or next dock of the town without closing, leads to the ship choice
// and repaint screens through two unlock buttons, marks a dock that is being rebuilt for its star
// and shows the hands of the dock-upgrade, captain-purchase and artifact tutorials. A dock's big
// star is the base's: the press opens the enhancement screen instead of buying.
class GuiUpgradeScreenDock final : public GuiUpgradeScreen
{
public:
    // The device preference that ends the artifact hand once the player pressed a slot with it.
    static constexpr const char* ArtifactTutorialPrefsName = "ArtifactAssignTutorialHand";
    // Where the artifact hand sits from the slot it points at (world units).
    static constexpr float ARTIFACT_HAND_X = 100.0f;
    static constexpr float ARTIFACT_HAND_Y = -115.0f;

    // The dock screen's own scene parts (all required unless said).
    struct DockParts
    {
        Engine::GameObject* BckExclusive = nullptr;
        Engine::GameObject* ShipBckExclusive = nullptr;
        GuiButton* ButtonLeft = nullptr;
        GuiButton* ButtonRight = nullptr;
        Engine::GameObject* ShipBonusGroup = nullptr;
        Engine::GameObject* ExclusiveShipCaption = nullptr;
        Engine::GameObject* MoneyBonusGroup = nullptr;
        Engine::Image* MoneyBonusIcon = nullptr;
        Shared::LocalizedText* MoneyBonusText = nullptr;
        Engine::GameObject* FameBonusGroup = nullptr;
        Shared::LocalizedText* FameBonusText = nullptr;
        // The dock-upgrade tutorial's hand (toward the close button once it may close).
        Engine::GameObject* Hand = nullptr;
        Engine::GameObject* HandArtifact = nullptr;
        GuiUnlockButton* ChangeShip = nullptr;
        Engine::GameObject* ChangeShipSale = nullptr;
        GuiUnlockButton* RepaintShip = nullptr;
        Engine::GameObject* IsEnhancing = nullptr;
        // Optional: the dock's ship in its colours, as the standard picture.
        GuiShipPicture* ShipPicture = nullptr;
    };

    GuiUpgradeScreenDock() = default;
    GuiUpgradeScreenDock(const GuiUpgradeScreenDock&) = delete;

    void SetDockParts(const DockParts& parts) { m_Dock = parts; }
    const DockParts& GetDockParts() const { return m_Dock; }

    // Anchors of the tutorial steps.
    Engine::Transform* CaptainButtonPosTransform_Tutorial() const;
    Engine::Transform* CaptainButtonFocusTransform_Tutorial() const;
    Engine::Transform* BuyButtonPosTransform_Tutorial() const;

    // Shows another dock of the town on this same screen; ignored outside the town's docks and
    // the port scene's dock visuals, and while an upgrade is under way.
    void SwitchDock(int32_t newIndex);
    void OnLeft();
    void OnRight();
    void OnChangeShip(bool isUnlocked);
    void OnRepaint(bool isUnlocked);
    bool ArtifactHintActive() const { return m_ArtifactHintActive; }
    bool AnyTutorialActive() const override;

    void OnInitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;
    void OnUpdate(float deltaTime) override;

protected:
    void FillUpgradeValues(int32_t index, Upgrade& row) override;
    void OnItemPressed() override;
    void OnDataSet(bool afterUpgrade) override;

private:
    SimDock* Dock() const;
    // The visual as the ship screens take it: only a dock's visual.
    IGuiUnitVisual* DockVisual() const;
    // What is recomputed only when data is set from outside: the repaint highlight, the unlock
    // buttons' tutorial permission, the ship's look and bonuses and the artifact hand.
    void SetInternalData();
    void HighlightRepaint();
    void UpdateShip(SimDock& dock);
    void UpdateArtifactHand(const SimDock& dock, bool betterArtifacts);
    void UpdateDockButtons(const SimDock& dock);

    DockParts m_Dock;
    bool m_DockUpgradeTutorial = false;
    bool m_BuyCaptainTutorial = false;
    bool m_ArtifactHintActive = false;
    int32_t m_LeftHandle = 0;
    int32_t m_RightHandle = 0;
};

} // namespace Ostrel::Game
