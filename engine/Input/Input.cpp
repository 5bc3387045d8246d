#include "engine/Input/Input.h"

#include <algorithm>

namespace Engine
{

namespace
{
std::vector<Touch>& Touches()
{
    static std::vector<Touch> touches;
    return touches;
}

Touch* Find(int32_t fingerId)
{
    auto& touches = Touches();
    const auto it = std::find_if(touches.begin(), touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}
} // namespace

size_t Input::TouchCount()
{
    return Touches().size();
}

Touch Input::GetTouch(size_t index)
{
    const auto& touches = Touches();
    return index < touches.size() ? touches[index] : Touch{};
}

std::optional<Touch> Input::FindTouch(int32_t fingerId)
{
    const Touch* touch = Find(fingerId);
    return touch ? std::optional<Touch>(*touch) : std::nullopt;
}

void Input::FingerDown(int32_t fingerId, Vector2 position)
{
    if (Touch* touch = Find(fingerId))
    {
        *touch = Touch{fingerId, position, {}, TouchPhase::Began};
        return;
    }
    Touches().push_back(Touch{fingerId, position, {}, TouchPhase::Began});
}

void Input::FingerMoved(int32_t fingerId, Vector2 position)
{
    Touch* touch = Find(fingerId);
    if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
        return;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    if (touch->phase != TouchPhase::Began)
        touch->phase = TouchPhase::Moved;
}

void Input::FingerUp(int32_t fingerId, Vector2 position, bool canceled)
{
    Touch* touch = Find(fingerId);
    if (touch == nullptr)
        return;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

void Input::EndFrame()
{
    auto& touches = Touches();
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

void Input::Reset()
{
    Touches().clear();
}

} // namespace Engine
