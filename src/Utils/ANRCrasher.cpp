/*
 * Watches the Android UI thread from a worker thread: the loop posts a runnable there, adds up the
 * sleeps that pass without an answer, and forces an exit or a crash once they exceed the limit.
 * One shared instance serves the static calls, which do nothing before Init or after Done. Two
 * atomic flags carry the UI thread's answer and the stop request into the loop.
 */
#include "Utils/ANRCrasher.h"

#include "Shared/Log.h"
#include "Utils/AndroidUtils.h"
#include "engine/Core/Debug.h"
#include "engine/Platform/AndroidBridge.h"
#include "engine/Platform/ForcedCrash.h"

#include <algorithm>
#include <pthread.h>
#include <string>
#include <utility>

namespace Ostrel::Plugins
{

ANRCrasher::ANRCrasher(int32_t interval, int32_t anrMaxTime, bool useSystemExit,
                       std::shared_ptr<Shared::WorkerClock> clock)
    : ThreadWorker(std::move(clock)),
      // A zero or negative interval would spin the watchdog without ever adding up the silence.
      m_ANRTime(std::max(interval, 1)), m_ANRTimeMax(anrMaxTime), m_UseSystemExit(useSystemExit),
      m_PlayerActivity(Engine::AndroidBridge::Instance())
{
}

void ANRCrasher::Init(int32_t interval, int32_t anrMaxTime, bool useSystemExit,
                      std::shared_ptr<Shared::WorkerClock> clock)
{
    if (!m_Instance)
        m_Instance = std::make_shared<ANRCrasher>(interval, anrMaxTime, useSystemExit, std::move(clock));
}

void ANRCrasher::Start()
{
    if (m_Instance)
        Internal_Start(*m_Instance);
}

void ANRCrasher::Stop()
{
    if (m_Instance)
        Internal_Stop(*m_Instance);
}

void ANRCrasher::Done()
{
    if (!m_Instance)
        return;
    m_Instance->Dispose();
    m_Instance.reset();
}

void ANRCrasher::Internal_Start(ANRCrasher& crasher)
{
    // Cleared before Run, or the loop would park again at its next check.
    crasher.m_StopRequested.store(false);
    crasher.Run();
}

void ANRCrasher::Internal_Stop(ANRCrasher& crasher)
{
    // Only raises the flag; the loop reads it after its current sleep, so a stall can still be
    // declared in between.
    crasher.m_StopRequested.store(true);
}

void ANRCrasher::Thread_DoJob()
{
    pthread_setname_np(pthread_self(), "ANRCresher");
    m_PlayerActivity->AttachCurrentThread();
    // Weak, so that a runnable still queued on the UI thread neither keeps the crasher alive nor
    // calls into a destroyed one.
    std::weak_ptr<ThreadWorker> weakSelf = weak_from_this();
    m_JavaRunnable = [weakSelf]
    {
        if (const std::shared_ptr<ThreadWorker> self = weakSelf.lock())
            static_cast<ANRCrasher&>(*self).UiThread_ImRunning();
    };
    try
    {
        Loop();
    }
    catch (const Shared::ThreadInterruptedException& e)
    {
        Engine::Debug::Log(std::string("Thread interupted") + e.what());
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogError(std::string("Something bed heppens: ") + e.what());
    }
    m_PlayerActivity->DetachCurrentThread();
}

void ANRCrasher::PostAliveCheck()
{
    // Cleared before posting: the other way round, a quick answer could be wiped out and a live
    // thread counted as silent.
    m_UiThreadIsAlive.store(false);
    m_PlayerActivity->RunOnUiThread(m_JavaRunnable);
}

void ANRCrasher::Loop()
{
    const int32_t max = m_ANRTimeMax;
    int64_t waited = 0;
    while (!Terminate())
    {
        int32_t sleepTime = m_ANRTime;
        if (m_UiThreadIsAlive.load())
        {
            PostAliveCheck();
            waited = 0;
            sleepTime = POST_SLEEP_MS;
        }
        Thread_Sleep(sleepTime);
        if (!m_UiThreadIsAlive.load())
        {
            waited += sleepTime;
            // With an interval of 1000 and a limit of 5000, an unanswered check counts
            // POST_SLEEP_MS first, then 1000 more per pass, and a total of exactly 5000 is not yet
            // a stall.
            if (waited > max)
            {
                DeclareStall(waited);
                m_StopRequested.store(true);
                Thread_WaitForAnotherJob();
                continue;
            }
        }
        if (m_StopRequested.load())
            Thread_WaitForAnotherJob();
    }
}

void ANRCrasher::DeclareStall(int64_t waited)
{
    Shared::Log::ErrorAlways("ANR detected: " + std::to_string(waited) + " ");
    if (m_UseSystemExit)
        Shared::AndroidUtils::ForceExit(STALL_EXIT_CODE);
    else
        Engine::ForcedCrash::FatalError();
}

} // namespace Ostrel::Plugins
