#pragma once

// The clock of one phase of a work cycle, shared by the workers, the ships and the waggons. A
// phase keeps its own time; when a phase ends, the time beyond its end is carried into the next
// phase and added to that phase's next update, so a long update loses no time and changes the
// phase at most once.
struct PhaseTiming
{
    // Carried time up to this much is dropped rather than added.
    static constexpr double CARRY_THRESHOLD = 0.00001;

    // Time carried over from the previous phase, not yet used.
    double PhaseTimeExtra = 0.0;
    // Time spent in the phase.
    double PhaseTime = 0.0;
    // Length of the phase.
    double PhaseTimeMax = 0.0;

    // Starts a new phase that carries extraTime over from the previous one.
    void StartPhase(double extraTime)
    {
        PhaseTimeExtra = extraTime;
        PhaseTime = 0.0;
    }

    // The step time with the carried-over time added (which is then used up). A negative or tiny
    // carry is left alone.
    double TakeCarriedTime(double delta)
    {
        if (PhaseTimeExtra > CARRY_THRESHOLD)
        {
            delta += PhaseTimeExtra;
            PhaseTimeExtra = 0.0;
        }
        return delta;
    }

    // Runs the phase for delta. overshoot = the time beyond the phase's end (negative while it
    // runs); true once the phase is over.
    bool Advance(double delta, double& overshoot)
    {
        PhaseTime += delta;
        overshoot = PhaseTime - PhaseTimeMax;
        return overshoot >= 0.0;
    }
};
