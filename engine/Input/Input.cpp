/*
 * Keeps the touches and the typing of the current frame in two function-local statics, a list of
 * slots and a typing record. Finger events find or add a slot by finger id, typing events append
 * to the record, and the queries only read. EndFrame moves the slots on by one phase and empties
 * the typing, so it has to run after the frame's readers.
 */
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
    // A text piece is a range of bytes in text, kept as offsets because text may reallocate as it
    // grows. A key piece has key set and length 0.
    struct Piece
    {
        uint32_t begin = 0;
        uint32_t length = 0;
        std::optional<EditKey> key;
    };
    std::string text;
    uint32_t keys = 0; // bit per EditKey
    std::vector<Piece> order;

    void Clear()
    {
        text.clear();
        keys = 0;
        order.clear();
    }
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
    // Deltas add up over the frame: moves from x 10 to 14 and then to 20 leave a delta of 10. This
    // needs the old position, so it comes first.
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
    // The lift position counts as a last move. Once a touch has an end, shown or pending, MoveTo
    // refuses it, so a second lift does nothing.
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

size_t Input::TypedCount()
{
    return GetTyping().order.size();
}

Input::Typed Input::TypedAt(size_t index)
{
    const Typing& typing = GetTyping();
    if (index >= typing.order.size())
        return {};
    const Typing::Piece& piece = typing.order[index];
    if (piece.key)
        return {{}, piece.key};
    // The view points into the typing text, so it holds only until the next TypeText or the end of
    // the frame.
    return {std::string_view(typing.text).substr(piece.begin, piece.length), std::nullopt};
}

void Input::TypeText(std::string_view utf8)
{
    Typing& typing = GetTyping();
    // A run that does not fit is dropped whole, so no UTF-8 sequence is cut: with 4090 bytes held,
    // 6 more fit and 7 do not.
    if (utf8.empty() || typing.text.size() + utf8.size() > kMaxTypedBytes ||
        typing.order.size() >= kMaxTypedBytes)
        return;
    typing.order.push_back(
        {static_cast<uint32_t>(typing.text.size()), static_cast<uint32_t>(utf8.size()), std::nullopt});
    typing.text.append(utf8);
}

void Input::PressEditKey(EditKey key)
{
    Typing& typing = GetTyping();
    // The bit is set even when the list is full, so EditKeyDown still reports a key that TypedAt
    // cannot.
    typing.keys |= 1u << static_cast<uint32_t>(key);
    if (typing.order.size() < kMaxTypedBytes)
        typing.order.push_back({0, 0, key});
}

void Input::EndFrame()
{
    GetTyping().Clear();
    auto& slots = Slots();
    // Touches that already showed their end go first. If pending ends were promoted before this, a
    // quick tap would vanish without its Ended frame.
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
    GetTyping().Clear();
}

} // namespace Engine
