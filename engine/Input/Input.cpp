#include "engine/Input/Input.h"

#include <algorithm>

namespace Engine
{

namespace
{
struct Slot
{
    Touch touch;
    // A finger lifted before any frame saw it go down ends in the next frame, so that every
    // touch shows its Began phase for one frame.
    std::optional<TouchPhase> pendingEnd;
};

std::vector<Slot>& Slots()
{
    static std::vector<Slot> slots;
    return slots;
}

// Typed text is bounded: a flood of input events between two frames cannot grow it without end.
constexpr size_t kMaxTypedBytes = 4096;

struct Typing
{
    std::string text;
    uint32_t keys = 0; // bit per EditKey
};

Typing& GetTyping()
{
    static auto* typing = new Typing();
    return *typing;
}

Slot* Find(int32_t fingerId)
{
    auto& slots = Slots();
    const auto it = std::find_if(slots.begin(), slots.end(),
                                 [fingerId](const Slot& s) { return s.touch.fingerId == fingerId; });
    return it == slots.end() ? nullptr : &*it;
}

bool HasEnded(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// The finger's touch moved to position; nullptr when the finger is not down.
Slot* MoveTo(int32_t fingerId, Vector2 position)
{
    Slot* slot = Find(fingerId);
    if (slot == nullptr || HasEnded(slot->touch) || slot->pendingEnd)
        return nullptr;
    slot->touch.deltaPosition += position - slot->touch.position;
    slot->touch.position = position;
    return slot;
}
} // namespace

size_t Input::TouchCount()
{
    return Slots().size();
}

Touch Input::GetTouch(size_t index)
{
    const auto& slots = Slots();
    return index < slots.size() ? slots[index].touch : Touch{};
}

std::optional<Touch> Input::FindTouch(int32_t fingerId)
{
    const Slot* slot = Find(fingerId);
    return slot ? std::optional<Touch>(slot->touch) : std::nullopt;
}

void Input::FingerDown(int32_t fingerId, Vector2 position)
{
    const Slot fresh{Touch{fingerId, position, {}, TouchPhase::Began}, std::nullopt};
    if (Slot* slot = Find(fingerId))
        *slot = fresh;
    else
        Slots().push_back(fresh);
}

void Input::FingerMoved(int32_t fingerId, Vector2 position)
{
    Slot* slot = MoveTo(fingerId, position);
    if (slot != nullptr && slot->touch.phase != TouchPhase::Began)
        slot->touch.phase = TouchPhase::Moved;
}

void Input::FingerUp(int32_t fingerId, Vector2 position, bool canceled)
{
    Slot* slot = MoveTo(fingerId, position);
    if (slot == nullptr)
        return;
    const TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    if (slot->touch.phase == TouchPhase::Began)
        slot->pendingEnd = end;
    else
        slot->touch.phase = end;
}

const std::string& Input::InputString()
{
    return GetTyping().text;
}

bool Input::EditKeyDown(EditKey key)
{
    return (GetTyping().keys & (1u << static_cast<uint32_t>(key))) != 0;
}

void Input::TypeText(std::string_view utf8)
{
    std::string& text = GetTyping().text;
    if (text.size() + utf8.size() <= kMaxTypedBytes)
        text.append(utf8);
}

void Input::PressEditKey(EditKey key)
{
    GetTyping().keys |= 1u << static_cast<uint32_t>(key);
}

void Input::EndFrame()
{
    GetTyping().text.clear();
    GetTyping().keys = 0;
    auto& slots = Slots();
    std::erase_if(slots, [](const Slot& slot) { return HasEnded(slot.touch); });
    for (Slot& slot : slots)
    {
        slot.touch.phase = slot.pendingEnd.value_or(TouchPhase::Stationary);
        slot.touch.deltaPosition = {};
        slot.pendingEnd.reset();
    }
}

void Input::Reset()
{
    Slots().clear();
    GetTyping().text.clear();
    GetTyping().keys = 0;
}

} // namespace Engine
