#pragma once

#include "engine/Core/Application.h"
#include "engine/Core/Component.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "support/Globals.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace EngineTests
{

// Names the cases of a parameterised test by their name field.
struct CaseName
{
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// Collects the engine log lines of one kind while it lives.
class LogCapture
{
public:
    explicit LogCapture(Engine::LogType type)
        : m_Handle(Engine::Debug::Subscribe(
              [this, type](Engine::LogType lineType, std::string_view line)
              {
                  if (lineType == type)
                      m_Lines.emplace_back(line);
              }))
    {
    }
    ~LogCapture() { Engine::Debug::Unsubscribe(m_Handle); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
    int32_t m_Handle;
};

// A fresh engine per test, driven frame by frame with a manual clock.
class EngineFixture : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        m_Clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(m_Clock);
        Events().clear();
    }

    void TearDown() override
    {
        Events().clear();
        GlobalsFixture::TearDown();
    }

    // Advances the clock by seconds, then runs one frame.
    void Frame(double seconds = 0.1)
    {
        m_Clock->Advance(seconds);
        Engine::Application::RunFrame();
    }

    void Frames(int32_t count, double seconds = 0.1)
    {
        for (int32_t i = 0; i < count; ++i)
            Frame(seconds);
    }

public:
    // What the probes recorded, in order.
    static std::vector<std::string>& Events()
    {
        static std::vector<std::string> events;
        return events;
    }
    static void Record(const std::string& event) { Events().push_back(event); }
    // The recorded events, then forgets them.
    static std::vector<std::string> TakeEvents() { return std::exchange(Events(), {}); }

protected:
    std::shared_ptr<Engine::ManualClock> m_Clock;
};

// Records each lifecycle call as "<tag>.<call>"; hooks let a test act inside a call.
class Probe : public Engine::Component
{
public:
    explicit Probe(std::string tag) : m_Tag(std::move(tag)) {}
    Probe(const Probe&) = default;

    std::function<void(Probe&)> onAwake, onStart, onUpdate, onLateUpdate, onEnable, onDisable, onDestroy;
    using Engine::Component::SetEnabled;

    const std::string& Tag() const { return m_Tag; }

protected:
    void Awake() override { Call("Awake", onAwake); }
    void OnEnable() override { Call("OnEnable", onEnable); }
    void Start() override { Call("Start", onStart); }
    void Update() override { Call("Update", onUpdate); }
    void LateUpdate() override { Call("LateUpdate", onLateUpdate); }
    void OnDisable() override { Call("OnDisable", onDisable); }
    void OnDestroy() override { Call("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Record(m_Tag + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool focused) override { Record(m_Tag + (focused ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { Record(m_Tag + ".Quit"); }

private:
    static void Record(const std::string& event) { EngineFixture::Record(event); }
    void Call(const char* name, const std::function<void(Probe&)>& hook)
    {
        Record(m_Tag + "." + name);
        if (hook)
        {
            const std::function<void(Probe&)> keep = hook; // the hook may destroy this probe
            keep(*this);
        }
    }

    std::string m_Tag;
};

// A new active object with a probe.
inline Probe* MakeProbe(const std::string& tag, Engine::Transform* parent = nullptr)
{
    return Engine::GameObject::Create(tag, parent)->AddComponent<Probe>(tag);
}

} // namespace EngineTests
