#pragma once

#include "Simulation/Data/DataCaptain.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Settings/CaptainSettings.h"

#include <cstdint>
#include <vector>

class PortSettings;
class SimUnit;

namespace Ostrel::Game
{

// One captain a town offers for one of its units: built for the unit at ID (the dock index, 0 for
// the production and the stable) from a captain settings entry, with its price, the unit level it
// needs, its name and portrait fixed at construction. It is offered (WAITING_FOR_HIRE), hired and
// free (HIRED) or set on a unit (ASSIGNED); the town's captain manager owns it and moves it.
class Captain final : public IPortCaptain
{
public:
    using Status = CaptainStatus;
    static constexpr size_t TMP_ARTIFACTS_CAPACITY = 3;

    // Price: the settings' exclusive price when its amount is not zero; otherwise the next-level
    // cost of the unit kind at the port's captain price level for the tier (a dock's for its
    // index). A dock captain without an exclusive price needs UnlockLevel plus (dock index /
    // DockCaptainUnlockStep) x DockCaptainUnlockIncrement. The settings must outlive the captain.
    Captain(const CaptainSettings& settings, PortSettings& portSettings, int32_t townTier,
            const SimUnit* unit, int32_t assignmentIndex);

    int32_t Slots() const override { return m_Settings->NumberOfSlots; }
    const Shared::SettingsID& SettingsID() const override { return m_Settings->ID; }
    // While the tutorial's first captain is free, a one-slot captain costs nothing (the invalid
    // kind with amount 0); otherwise the price fixed at construction.
    Currency Price() const override;
    int32_t UnlockLevel() const override { return m_UnlockLevel; }
    int32_t Name() const override { return m_Name; }
    Sprite CaptainSprite() const override { return m_CaptainSprite; }
    Sprite BackgroundSprite() const override { return m_Settings->Sprite().m_Small; }
    std::vector<IArtifact*>& TmpArtifacts() override { return m_TmpArtifacts; }

    int32_t ID() const { return m_ID; }
    Status State() const { return m_State; }
    int32_t AssignmentIndex() const { return m_AssignmentIndex; }
    int32_t Description() const { return m_Settings->Description; }
    int32_t PremiumItemLevel() const { return m_Settings->PremiumItemLevel; }
    AssignmentType Assignment() const { return m_Settings->Assigment; }
    const CaptainSettings& Settings() const { return *m_Settings; }

    void Hire() { m_State = Status::HIRED; }
    void Fire() { m_State = Status::WAITING_FOR_HIRE; }
    // A negative index: HIRED on no unit; otherwise ASSIGNED at that index.
    void Assign(int32_t assignmentIndex);
    // The same settings object.
    bool IsEqual(const CaptainSettings& settings) const { return m_Settings == &settings; }
    bool IsEqual(const Captain& captain) const { return m_Settings == captain.m_Settings; }
    // The look Variants[index mod count]: its portrait, and the name NameIdStart + index but at most
    // NameIdEnd. Nothing without variants.
    void GenerateNameAndImage(int32_t index);

private:
    static Currency PriceFromUpgrade(const CaptainSettings& settings, PortSettings& portSettings,
                                     int32_t townTier, int32_t dockIndex);

    int32_t m_ID;
    int32_t m_Name = 0;
    Status m_State = Status::WAITING_FOR_HIRE;
    int32_t m_UnlockLevel;
    int32_t m_AssignmentIndex;
    Sprite m_CaptainSprite;
    std::vector<IArtifact*> m_TmpArtifacts;
    Currency m_Price;
    const CaptainSettings* m_Settings;
};

} // namespace Ostrel::Game
