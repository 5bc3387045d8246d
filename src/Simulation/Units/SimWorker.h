#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Units/ISimWorker.h"
#include "Simulation/Units/PhaseTiming.h"
#include "Simulation/Units/SimWorkerPhase.h"

// One worker of the production or of a dock: its phase, the phase clock and the cargo in hand.
// The unit that owns the worker runs its cycle; the visuals read it through ISimWorker.
class SimWorker : public ISimWorker, public PhaseTiming
{
public:
    SimWorkerPhase CurrentPhase() const override { return Phase; }
    // 1 when the phase has no length; else the time spent (with the carried-over time that is not
    // yet used) over the length, clamped to 0..1.
    double PhaseRatio01() const override;
    LargeNumber LastCargo() const override { return m_LastCargo; }
    void SetLastCargo(const LargeNumber& value) { m_LastCargo = value; }

    // The cargo in hand.
    const LargeNumber& Cargo() const { return m_Cargo; }
    void SetCargo(const LargeNumber& value) { m_Cargo = value; }

    SimWorkerPhase Phase = SimWorkerPhase::WaitingForLoading;
    // The production's workers only: the production was not working when the phase began.
    bool IsWaiting = true;

private:
    LargeNumber m_Cargo;
    LargeNumber m_LastCargo;
};
