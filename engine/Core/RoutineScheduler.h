#pragma once

// The engine's routine scheduler (see Routine.h for how to write a routine).
//
//   Engine::RoutineHandle h = Engine::RoutineScheduler::Instance().Start(MyRoutine(), owner);
//   Engine::RoutineScheduler::Instance().Stop(h);          // one routine
//   Engine::RoutineScheduler::Instance().StopAll(owner);   // every routine started with owner
//
// Components start routines with Component::StartCoroutine, which uses the component as owner and
// also stops them when its object is deactivated or destroyed.
//
// Each frame the frame loop calls ResumeFrame after the components' update (routines waiting for
// the next frame, for scaled seconds or on a custom wait) and ResumeEndOfFrame at the end of the
// frame (end-of-frame waits). A routine never resumes in the frame pass in which it yielded,
// except that a nested routine which ends lets its parent continue within the same step.
// An exception thrown by a routine is logged as an exception and ends that routine.
// Main thread only.

#include "engine/Core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Engine
{

// Identifies one started routine. Empty (false) when nothing was started.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : m_Id(id) {}

    uint64_t Id() const { return m_Id; }
    bool Valid() const { return m_Id != 0; }
    explicit operator bool() const { return Valid(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t m_Id = 0;
};

class RoutineScheduler
{
public:
    static RoutineScheduler& Instance();

    // Runs the routine's first step at once and keeps it until it ends or is stopped. Returns an
    // empty handle for an empty routine; a routine that ended in its first step gets a handle that
    // is no longer running. The owner is only compared by identity (nullptr: no owner).
    RoutineHandle Start(Routine routine, const void* owner = nullptr);
    // Stops one routine (with the routines it nests). No effect for an empty or finished handle.
    // A routine may stop itself; its frame is dropped once its current step has returned.
    void Stop(RoutineHandle handle);
    // Stops every routine started with this owner (no effect for nullptr).
    void StopAll(const void* owner);
    // Stops every routine.
    void StopAll();

    bool IsRunning(RoutineHandle handle) const;
    // Routines started and not yet ended or stopped.
    size_t Count() const;
    size_t CountOwnedBy(const void* owner) const;

    // Frame loop: resumes the routines due after the components' update.
    void ResumeFrame();
    // Frame loop: resumes the routines waiting for the end of this frame.
    void ResumeEndOfFrame();

    // Drops every routine (between tests).
    void Reset();

    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

private:
    RoutineScheduler();
    ~RoutineScheduler();

    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Engine
