#include "PlayScript.h"

#include "Shared/Json/Data.h"
#include "engine/Core/Application.h"
#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ShownObjects.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/PointerEvents.h"
#include "engine/Render/Camera.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fnmatch.h>
#include <system_error>

namespace App
{

namespace Json = Ostrel::Shared::Json;

struct PlayScript::Step
{
    enum class Kind
    {
        Tap,
        TapWorld,
        Drag,
        DragWorld,
        Wait,
        WaitFor,
        Screenshot,
        WriteState,
        LogShown,
        Quit,
        Away,
        Type,
        Erase,
        ScrollTo,
        WaitOver,
    };
    Kind What = Kind::Wait;
    // What the log calls it: its label, or its action and names.
    std::string Label;
    std::vector<std::string> Names;
    Engine::Vector2 From;
    Engine::Vector2 To;
    // Wait: the seconds to wait; WaitFor and WaitOver: the time-out; Tap: the gap between taps;
    // Away: the absence.
    double Seconds = 0.0;
    // Tap: the taps; Erase: the keys; ScrollTo: the most drags.
    int32_t Repeat = 1;
    bool Optional = false;
    // Tap: only a button that nothing else covers at its centre.
    bool Uncovered = false;

    // Progress of the step being played.
    int32_t Phase = 0;
    int32_t Taps = 0;
    double Since = -1.0;
    Engine::Vector2 Finger;
};

namespace
{
// The frames a drag takes to move, and the frames it holds still before it lets go (so that it
// ends without a fling).
constexpr int32_t DRAG_MOVES = 10;
constexpr int32_t DRAG_HOLD = 10;
// The frames a scroll waits after each drag before it looks again (the view settles).
constexpr int32_t SCROLL_SETTLE = 6;
constexpr int32_t DEFAULT_SCROLL_DRAGS = 10;
constexpr double DEFAULT_TAP_GAP = 0.1;
constexpr double DEFAULT_TIMEOUT = 30.0;
// The longest text a type step types, and the most keys an erase step presses.
constexpr size_t MAX_TYPED = 200;

double Now()
{
    return Engine::Time::UnscaledTimeSinceStart();
}

double Number(const Json::Data* value, double otherwise)
{
    if (value == nullptr)
        return otherwise;
    switch (value->JsonType())
    {
    case Json::EType::Int:
        return value->AsInt();
    case Json::EType::Long:
        return double(value->AsLong());
    case Json::EType::ULong:
        return double(value->AsULong());
    case Json::EType::Double:
        return value->AsDouble();
    default:
        return otherwise;
    }
}

// A count a step may take: a whole number from 1 to most (compared as a double, so that a count
// beyond the range of int32_t never reaches the conversion).
bool WholeIn(double count, double most)
{
    return count >= 1.0 && count <= most && count == std::floor(count);
}

// A step's switch: true only when the member is there and true.
bool Flag(const Json::Data& step, std::string_view name)
{
    const Json::Data* flag = step.Find(name);
    return flag != nullptr && flag->AsBool();
}

// A step's seconds: the member's number from 0 to MAX_SECONDS, otherwise when it is missing;
// false when it is there and no such number.
bool Seconds(const Json::Data* value, double otherwise, double& seconds)
{
    seconds = value == nullptr ? otherwise : Number(value, -1.0);
    return seconds >= 0.0 && seconds <= PlayScript::MAX_SECONDS;
}

std::string SecondsWanted(const char* what)
{
    return std::string("needs ") + what + " of 0 to " + std::to_string(int32_t(PlayScript::MAX_SECONDS)) +
           " seconds";
}

// [x, y]; false when the value is not two numbers.
bool Point(const Json::Data* value, Engine::Vector2& point)
{
    if (value == nullptr || value->JsonType() != Json::EType::Array)
        return false;
    auto& elements = const_cast<Json::Data*>(value)->EnsureArray();
    if (elements.size() != 2)
        return false;
    const double nan = std::nan("");
    const double x = Number(elements[0].get(), nan);
    const double y = Number(elements[1].get(), nan);
    if (std::isnan(x) || std::isnan(y))
        return false;
    point = {float(x), float(y)};
    return true;
}

// A name or a list of names; false when it is neither.
bool Names(const Json::Data* value, std::vector<std::string>& names)
{
    if (value != nullptr && value->JsonType() == Json::EType::String && !value->AsString().empty())
    {
        names.push_back(value->AsString());
        return true;
    }
    if (value == nullptr || value->JsonType() != Json::EType::Array)
        return false;
    for (const auto& element : const_cast<Json::Data*>(value)->EnsureArray())
    {
        if (element == nullptr || element->JsonType() != Json::EType::String || element->AsString().empty())
            return false;
        names.push_back(element->AsString());
    }
    return !names.empty();
}

// A file name of the output folder: letters, digits, '-', '_' and '.', not starting with '.'.
bool PlainFileName(const std::string& name)
{
    if (name.empty() || name.front() == '.')
        return false;
    for (const char c : name)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    }
    return true;
}

// Reads one step; the reason in error when it is not one.
std::optional<PlayScript::Step> ReadStep(const Json::Data& value, std::string& error)
{
    using Kind = PlayScript::Step::Kind;
    PlayScript::Step step;
    const Json::Data* found = nullptr;
    const auto has = [&](const char* key)
    {
        found = value.Find(key);
        return found != nullptr;
    };
    if (has("tap") || has("wait_for"))
    {
        step.What = value.Find("tap") != nullptr ? Kind::Tap : Kind::WaitFor;
        if (!Names(found, step.Names))
            error = "needs a name or a list of names";
        const bool tap = step.What == Kind::Tap;
        if (!Seconds(value.Find(tap ? "gap" : "timeout"), tap ? DEFAULT_TAP_GAP : DEFAULT_TIMEOUT,
                     step.Seconds))
            error = SecondsWanted(tap ? "a \"gap\"" : "a \"timeout\"");
        const double repeat = Number(value.Find("repeat"), 1.0);
        if (!WholeIn(repeat, PlayScript::MAX_REPEAT))
            error = "needs a \"repeat\" of 1 to " + std::to_string(PlayScript::MAX_REPEAT) + " taps";
        else
            step.Repeat = int32_t(repeat);
        step.Optional = Flag(value, "optional");
        step.Uncovered = Flag(value, "uncovered");
    }
    else if (has("scroll_to"))
    {
        step.What = Kind::ScrollTo;
        if (!Names(found, step.Names))
            error = "needs a name or a list of names";
        else if (!Point(value.Find("drag"), step.To))
            error = "needs a \"drag\" [dx, dy] in screen pixels";
        const double drags = Number(value.Find("drags"), DEFAULT_SCROLL_DRAGS);
        if (!WholeIn(drags, PlayScript::MAX_SCROLL_DRAGS))
            error = "needs \"drags\" of 1 to " + std::to_string(PlayScript::MAX_SCROLL_DRAGS);
        else
            step.Repeat = int32_t(drags);
        step.Optional = Flag(value, "optional");
    }
    else if (has("wait_over"))
    {
        step.What = Kind::WaitOver;
        if (!Names(found, step.Names) || step.Names.size() != 2)
            error = "needs two names: what moves and where it is awaited";
        if (!Seconds(value.Find("timeout"), DEFAULT_TIMEOUT, step.Seconds))
            error = SecondsWanted("a \"timeout\"");
        step.Optional = Flag(value, "optional");
    }
    else if (has("tap_world"))
    {
        step.What = Kind::TapWorld;
        if (!Point(found, step.From))
            error = "needs a world point [x, y]";
    }
    else if (has("drag"))
    {
        step.What = Kind::Drag;
        if (!Point(found, step.To))
            error = "needs a move [dx, dy] in screen pixels";
    }
    else if (has("drag_world"))
    {
        step.What = Kind::DragWorld;
        auto* points = const_cast<Json::Data*>(found);
        if (points->JsonType() != Json::EType::Array || points->EnsureArray().size() != 2 ||
            !Point(points->EnsureArray()[0].get(), step.From) ||
            !Point(points->EnsureArray()[1].get(), step.To))
            error = "needs two world points [[x, y], [x, y]]";
    }
    else if (has("wait"))
    {
        step.What = Kind::Wait;
        if (!Seconds(found, -1.0, step.Seconds))
            error = SecondsWanted("a number");
    }
    else if (has("screenshot") || has("write_state"))
    {
        step.What = value.Find("screenshot") != nullptr ? Kind::Screenshot : Kind::WriteState;
        if (found->JsonType() != Json::EType::String || !PlainFileName(found->AsString()))
            error = "needs a plain file name (letters, digits, '-', '_', '.')";
        else
            step.Names.push_back(found->AsString());
    }
    else if (has("type"))
    {
        step.What = Kind::Type;
        if (found->JsonType() != Json::EType::String || found->AsString().empty() ||
            found->AsString().size() > MAX_TYPED)
            error = "needs a text of 1 to " + std::to_string(MAX_TYPED) + " bytes";
        else
            step.Names.push_back(found->AsString());
    }
    else if (has("erase"))
    {
        step.What = Kind::Erase;
        const double keys = Number(found, 0.0);
        if (!WholeIn(keys, MAX_TYPED))
            error = "needs 1 to " + std::to_string(MAX_TYPED) + " keys";
        else
            step.Repeat = int32_t(keys);
    }
    else if (has("log_shown"))
        step.What = Kind::LogShown;
    else if (has("quit"))
        step.What = Kind::Quit;
    else if (has("away"))
    {
        step.What = Kind::Away;
        step.Seconds = Number(found, -1.0);
        if (!(step.Seconds >= 0.0 && step.Seconds <= PlayScript::MAX_AWAY))
            error = "needs an absence of 0 to " + std::to_string(int64_t(PlayScript::MAX_AWAY)) + " seconds";
    }
    else
        error = "has no action";
    if (!error.empty())
        return std::nullopt;
    const Json::Data* label = value.Find("label");
    step.Label =
        label != nullptr && label->JsonType() == Json::EType::String ? label->AsString() : value.ToJson();
    return step;
}

// Every "{round}" of the text replaced by the round's number.
std::string WithRound(std::string text, const std::string& number)
{
    static const std::string mark = "{round}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
        text.replace(at, mark.size(), number);
    return text;
}

// A step of a block as its round plays it: "{round}" in its names and label is the round, from 0.
PlayScript::Step OfRound(PlayScript::Step step, int32_t round)
{
    const std::string number = std::to_string(round);
    for (std::string& name : step.Names)
        name = WithRound(std::move(name), number);
    step.Label = WithRound(std::move(step.Label), number);
    return step;
}

// The steps of an array into steps, a block of rounds played out as that many copies of its
// steps; false with the reason (naming the step by its place among the played steps).
bool ReadSteps(const Json::Data& array, std::vector<PlayScript::Step>& steps, std::string& error,
               size_t before = 0)
{
    for (const auto& value : const_cast<Json::Data&>(array).EnsureArray())
    {
        std::string why;
        const bool object = value != nullptr && value->JsonType() == Json::EType::Object;
        if (object && value->Find("rounds") != nullptr)
        {
            const double rounds = Number(value->Find("rounds"), 0.0);
            const Json::Data* block = value->Find("steps");
            if (!WholeIn(rounds, PlayScript::MAX_ROUNDS) || block == nullptr ||
                block->JsonType() != Json::EType::Array)
                why = "needs \"rounds\" of 1 to " + std::to_string(PlayScript::MAX_ROUNDS) +
                      " and a \"steps\" array";
            else
            {
                std::vector<PlayScript::Step> round;
                if (!ReadSteps(*block, round, error, before + steps.size()))
                    return false;
                if (steps.size() + round.size() * size_t(rounds) > PlayScript::MAX_STEPS)
                    why = "makes more than " + std::to_string(PlayScript::MAX_STEPS) + " steps";
                else
                    for (int32_t i = 0; i < int32_t(rounds); ++i)
                        for (const PlayScript::Step& step : round)
                            steps.push_back(OfRound(step, i));
            }
        }
        else if (object)
        {
            if (std::optional<PlayScript::Step> step = ReadStep(*value, why))
                steps.push_back(std::move(*step));
        }
        else
            why = "is not an object";
        if (!why.empty())
        {
            error = "step " + std::to_string(before + steps.size() + 1) + " " + why;
            return false;
        }
    }
    return true;
}

// Whether a tap at the button's centre reaches it: the front object the event system finds there
// is the button or a part of it, not a bar or a screen drawn over it.
bool InFront(const Engine::ShownObjects::Shown& shown)
{
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events == nullptr || shown.Object == nullptr)
        return true;
    Engine::PointerEventData pointer;
    pointer.position = shown.At;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    if (hits.empty() || hits.front().gameObject == nullptr)
        return false;
    const Engine::Transform& front = hits.front().gameObject->GetTransform();
    return &front == &shown.Object->GetTransform() || front.IsChildOf(shown.Object->GetTransform());
}

// The first shown button taking taps whose path ends with the pattern, a '*' standing for any
// run of characters ("Dock 0 */Active/Upgrade": that dock's panel, whatever its panel's name).
std::optional<Engine::ShownObjects::Shown> FindMatching(const std::string& pattern, bool uncovered = false)
{
    for (Engine::ShownObjects::Shown& shown : Engine::ShownObjects::List())
    {
        const bool named = pattern.find('*') == std::string::npos
                               ? Engine::ShownObjects::PathEndsWith(shown.Path, pattern)
                               : fnmatch(pattern.c_str(), shown.Path.c_str(), 0) == 0 ||
                                     fnmatch(("*/" + pattern).c_str(), shown.Path.c_str(), 0) == 0;
        if (named && (!uncovered || InFront(shown)))
            return std::move(shown);
    }
    return std::nullopt;
}

// The target of a tap: a shown button taking taps, or, for a name no button has, any shown object
// with a rectangle, else a collider of the world.
std::optional<Engine::ShownObjects::Shown> Target(const std::vector<std::string>& names,
                                                  bool uncovered = false)
{
    if (uncovered)
    {
        for (const std::string& name : names)
        {
            if (auto button = FindMatching(name, true))
                return button;
        }
        return std::nullopt;
    }
    for (const std::string& name : names)
    {
        if (auto button =
                name.find('*') != std::string::npos ? FindMatching(name) : Engine::ShownObjects::Find(name))
            return button;
    }
    for (const std::string& name : names)
    {
        if (Engine::ShownObjects::Find(name, {true, false, false}))
            continue;
        if (auto object = Engine::ShownObjects::Find(name, {false, true, false}))
            return object;
        for (Engine::ShownObjects::Shown& collider : Engine::ShownObjects::Colliders())
        {
            if (Engine::ShownObjects::PathEndsWith(collider.Path, name))
                return std::move(collider);
        }
    }
    return std::nullopt;
}

Engine::Vector2 ScreenCentre()
{
    return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
}

// The middle of a rectangle in the world; whether a point of the world lies inside it.
Engine::Vector2 WorldCentre(const Engine::RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

bool Inside(Engine::Vector2 point, const Engine::RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    return point.x >= std::min(corners[0].x, corners[2].x) &&
           point.x <= std::max(corners[0].x, corners[2].x) &&
           point.y >= std::min(corners[0].y, corners[2].y) && point.y <= std::max(corners[0].y, corners[2].y);
}

// Whether the centre of the first shown object of the name lies inside the rectangle of the
// first shown object of the other (a ball over its zone on a timing bar).
bool Over(const std::string& moving, const std::string& place)
{
    const Engine::ShownObjects::Filter anyRect{false, true, false};
    const auto mover = Engine::ShownObjects::Find(moving, anyRect);
    const auto zone = Engine::ShownObjects::Find(place, anyRect);
    if (!mover || !zone)
        return false;
    const auto* moverRect = mover->Object->GetComponent<Engine::RectTransform>();
    const auto* zoneRect = zone->Object->GetComponent<Engine::RectTransform>();
    return moverRect != nullptr && zoneRect != nullptr && Inside(WorldCentre(*moverRect), *zoneRect);
}

Engine::Vector2 WorldToScreen(Engine::Vector2 world)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr)
        return world;
    const Engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}
} // namespace

namespace
{
// The script's document; none with the reason in error.
std::unique_ptr<Json::Data> ReadDocument(const std::filesystem::path& file, std::string& error)
{
    const std::optional<std::string> text = Engine::AtomicFile::ReadAll(file);
    if (!text)
    {
        error = "cannot read " + file.string();
        return nullptr;
    }
    std::unique_ptr<Json::Data> document;
    try
    {
        document = Json::Data::FromJson(*text);
    }
    catch (const std::exception& failure)
    {
        error = file.string() + " is not JSON: " + failure.what();
        return nullptr;
    }
    const Json::Data* steps =
        document && document->JsonType() == Json::EType::Object ? document->Find("steps") : nullptr;
    if (steps == nullptr || steps->JsonType() != Json::EType::Array)
    {
        error = file.string() + " has no \"steps\" array";
        return nullptr;
    }
    return document;
}
} // namespace

bool PlayScript::HasAbsence(const std::filesystem::path& file)
{
    std::string ignored;
    const std::unique_ptr<Json::Data> document = ReadDocument(file, ignored);
    if (!document)
        return false;
    // The steps as they are played, so that an absence inside a block of rounds counts too.
    std::vector<Step> steps;
    if (!ReadSteps(*document->Find("steps"), steps, ignored))
        return false;
    return std::any_of(steps.begin(), steps.end(),
                       [](const Step& step) { return step.What == Step::Kind::Away; });
}

std::unique_ptr<PlayScript> PlayScript::Load(const std::filesystem::path& file,
                                             std::filesystem::path outputFolder, std::string& error,
                                             size_t firstStep)
{
    const std::unique_ptr<Json::Data> document = ReadDocument(file, error);
    if (!document)
        return nullptr;
    std::vector<Step> read;
    if (!ReadSteps(*document->Find("steps"), read, error))
    {
        error = file.string() + ": " + error;
        return nullptr;
    }
    const Json::Data* every = document->Find("window_draws_every");
    const double drawEvery = every != nullptr ? Number(every, -1.0) : 1.0;
    if (!WholeIn(drawEvery, MAX_DRAW_EVERY))
    {
        error = file.string() + " needs a \"window_draws_every\" of 1 to " + std::to_string(MAX_DRAW_EVERY);
        return nullptr;
    }
    if (firstStep > read.size())
    {
        error = file.string() + " has no step " + std::to_string(firstStep + 1);
        return nullptr;
    }
    std::error_code ignored;
    std::filesystem::create_directories(outputFolder, ignored);
    auto script = std::unique_ptr<PlayScript>(new PlayScript(std::move(read), std::move(outputFolder)));
    script->m_Current = firstStep;
    script->m_WindowDrawsEvery = int32_t(drawEvery);
    return script;
}

PlayScript::PlayScript(std::vector<Step> steps, std::filesystem::path outputFolder)
    : m_Steps(std::move(steps)), m_Output(std::move(outputFolder))
{
}

PlayScript::~PlayScript() = default;

bool PlayScript::Finished() const
{
    // After an absence the rest waits for the next start.
    return m_Current >= m_Steps.size() || m_Failed || m_Away.has_value();
}

void PlayScript::BeforeFrame()
{
    m_DrawNext = false;
    // One step may finish and the next start in the same frame, but never two that act.
    while (!Finished())
    {
        Step& step = m_Steps[m_Current];
        if (step.Since < 0.0)
        {
            step.Since = Now();
            Engine::Debug::Log("Script step " + std::to_string(m_Current + 1) + " at frame " +
                               std::to_string(Engine::Time::FrameCount()) + ": " + step.Label);
        }
        if (!Play(step))
            return;
        ++m_Current;
    }
    if (!m_QuitAsked)
    {
        m_QuitAsked = true;
        Engine::Application::Quit();
    }
}

void PlayScript::Fail(const std::string& why)
{
    Engine::Debug::LogError("Script step " + std::to_string(m_Current + 1) + " (" + m_Steps[m_Current].Label +
                            ") failed: " + why + "; shown:\n" + Engine::ShownObjects::Describe());
    m_Failed = true;
}

void PlayScript::PushMouse(uint32_t type, Engine::Vector2 screen)
{
    const Engine::Vector2Int window =
        m_WindowSize ? m_WindowSize() : Engine::Vector2Int{Engine::Screen::Width(), Engine::Screen::Height()};
    const float width = float(std::max(1, Engine::Screen::Width()));
    const float height = float(std::max(1, Engine::Screen::Height()));
    const auto x = int32_t(std::lround(screen.x * float(window.x) / width));
    const auto y = int32_t(std::lround((height - screen.y) * float(window.y) / height));
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        event.motion.which = 0;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    }
    else
    {
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    if (SDL_PushEvent(&event) < 0)
        Engine::Debug::LogError(std::string("Script: the mouse event was not queued: ") + SDL_GetError());
}

void PlayScript::PushText(const std::string& text)
{
    // An event holds a few bytes of text; longer texts go in pieces, never splitting a character.
    SDL_Event event{};
    constexpr size_t room = sizeof(event.text.text) - 1;
    for (size_t at = 0; at < text.size();)
    {
        size_t length = std::min(room, text.size() - at);
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
            --length;
        event = SDL_Event{};
        event.type = SDL_TEXTINPUT;
        text.copy(event.text.text, length, at);
        if (SDL_PushEvent(&event) < 0)
            Engine::Debug::LogError(std::string("Script: the text was not queued: ") + SDL_GetError());
        at += length;
    }
}

void PlayScript::PushKey(int32_t key)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.state = SDL_PRESSED;
    if (SDL_PushEvent(&event) < 0)
        Engine::Debug::LogError(std::string("Script: the key was not queued: ") + SDL_GetError());
}

bool PlayScript::Play(Step& step)
{
    using Kind = Step::Kind;
    const double elapsed = Now() - step.Since;
    switch (step.What)
    {
    case Kind::Tap:
        if (step.Phase == 0)
        {
            const auto target = Target(step.Names, step.Uncovered);
            if (!target)
            {
                if (step.Taps == 0 && !step.Optional)
                    Fail("nothing of that name is shown");
                return true;
            }
            step.Finger = target->At;
            PushMouse(SDL_MOUSEBUTTONDOWN, step.Finger);
            step.Phase = 1;
            return false;
        }
        if (step.Phase == 1)
        {
            PushMouse(SDL_MOUSEBUTTONUP, step.Finger);
            ++step.Taps;
            step.Phase = 2;
            step.Since = Now();
            return false;
        }
        if (elapsed < step.Seconds)
            return false;
        step.Phase = 0;
        return step.Taps >= step.Repeat;
    case Kind::TapWorld:
        if (step.Phase == 0)
        {
            step.Finger = WorldToScreen(step.From);
            PushMouse(SDL_MOUSEBUTTONDOWN, step.Finger);
            step.Phase = 1;
            return false;
        }
        PushMouse(SDL_MOUSEBUTTONUP, step.Finger);
        return true;
    case Kind::Drag:
    case Kind::DragWorld:
    {
        if (step.Phase == 0)
        {
            if (step.What == Kind::Drag)
            {
                step.From = ScreenCentre();
                step.To = {step.From.x + step.To.x, step.From.y + step.To.y};
            }
            else
            {
                step.From = WorldToScreen(step.From);
                step.To = WorldToScreen(step.To);
            }
        }
        if (DragFrame(step.From, step.To, step.Phase))
            return true;
        ++step.Phase;
        return false;
    }
    case Kind::ScrollTo:
        return Scroll(step);
    case Kind::WaitOver:
        if (Over(step.Names[0], step.Names[1]))
            return true;
        if (elapsed <= step.Seconds)
            return false;
        if (!step.Optional)
            Fail("not over it within " + std::to_string(step.Seconds) + " s");
        return true;
    case Kind::Wait:
        return elapsed >= step.Seconds;
    case Kind::WaitFor:
        if (Target(step.Names))
            return true;
        if (elapsed > step.Seconds)
            Fail("not shown within " + std::to_string(step.Seconds) + " s");
        return false;
    case Kind::Screenshot:
    {
        if (step.Phase == 0)
        {
            step.Phase = 1;
            m_DrawNext = true;
            return false;
        }
        std::string error;
        const std::filesystem::path file = m_Output / (step.Names.front() + ".png");
        if (!m_Screenshot || !m_Screenshot(file, error))
            Fail("the screenshot was not written: " + error);
        else
            Engine::Debug::Log("Script screenshot " + file.string());
        return true;
    }
    case Kind::WriteState:
        if (!WriteState(step.Names.front()))
            Fail("the state was not written");
        return true;
    case Kind::LogShown:
    {
        std::string colliders;
        for (const Engine::ShownObjects::Shown& collider : Engine::ShownObjects::Colliders())
            colliders += "'" + collider.Path + "'\n";
        Engine::Debug::Log("Script: shown buttons:\n" + Engine::ShownObjects::Describe() + "colliders:\n" +
                           colliders);
        return true;
    }
    case Kind::Type:
        PushText(step.Names.front());
        return true;
    case Kind::Erase:
        for (int32_t i = 0; i < step.Repeat; ++i)
            PushKey(SDLK_BACKSPACE);
        return true;
    case Kind::Quit:
        m_QuitAsked = true;
        Engine::Application::Quit();
        return true;
    case Kind::Away:
        // The rest of the script plays in the next start.
        m_Away = step.Seconds;
        m_QuitAsked = true;
        Engine::Application::Quit();
        Engine::Debug::Log("Script: the player is away for " + std::to_string(step.Seconds) + " s");
        return true;
    }
    return true;
}

bool PlayScript::DragFrame(Engine::Vector2 from, Engine::Vector2 to, int32_t phase)
{
    if (phase == 0)
        PushMouse(SDL_MOUSEBUTTONDOWN, from);
    else if (phase <= DRAG_MOVES)
    {
        const float t = float(phase) / float(DRAG_MOVES);
        PushMouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    else if (phase == DRAG_MOVES + DRAG_HOLD)
    {
        PushMouse(SDL_MOUSEBUTTONUP, to);
        return true;
    }
    return false;
}

bool PlayScript::Scroll(Step& step)
{
    // Phase 0 looks for the button; then a drag, and a few frames for the view to settle.
    if (step.Phase == 0)
    {
        if (Target(step.Names, true))
            return true;
        if (step.Taps >= step.Repeat)
        {
            if (!step.Optional)
                Fail("not shown after " + std::to_string(step.Repeat) + " drags");
            return true;
        }
    }
    const int32_t drag = step.Phase;
    if (drag <= DRAG_MOVES + DRAG_HOLD)
    {
        const Engine::Vector2 from = ScreenCentre();
        if (DragFrame(from, {from.x + step.To.x, from.y + step.To.y}, drag))
            ++step.Taps;
    }
    step.Phase = drag >= DRAG_MOVES + DRAG_HOLD + SCROLL_SETTLE ? 0 : drag + 1;
    return false;
}

bool PlayScript::WriteState(const std::string& name)
{
    // The balances as the status bar shows them.
    Json::Data state;
    for (const char* counter : {"Soft Cash", "Hard Cash", "Coal Cash"})
    {
        const auto shown =
            Engine::ShownObjects::Find(std::string("GuiStatusBar/") + counter, {false, false, false});
        if (!shown)
            continue;
        const auto labels = shown->Object->GetComponentsInChildren<Engine::Label>();
        if (!labels.empty())
            state.Set(counter, std::make_unique<Json::Data>(labels.front()->Text()));
    }
    const std::string error =
        Engine::AtomicFile::Write(m_Output / (name + ".json"), state.ToJson(true, true));
    if (!error.empty())
        Engine::Debug::LogError("Script: " + error);
    return error.empty();
}

} // namespace App
