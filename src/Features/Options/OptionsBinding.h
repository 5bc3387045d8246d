#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Ostrel::Game
{

// A handler on a control's value-changed event (a toggle's, an input field's) for the length of
// one opening of a popup: bound when it opens, unbound when it closes, one at a time.
template <class Control, class Value>
class ValueBinding
{
public:
    ValueBinding() = default;
    ValueBinding(const ValueBinding&) = delete;
    ValueBinding& operator=(const ValueBinding&) = delete;
    ValueBinding(ValueBinding&& other) noexcept
        : m_Control(std::move(other.m_Control)), m_Handle(std::exchange(other.m_Handle, 0))
    {
    }
    ~ValueBinding() { Unbind(); }

    // Attaches handler in place of the one bound before; nothing for a missing control.
    void Bind(Control* control, std::function<void(Value)> handler)
    {
        Unbind();
        if (control == nullptr)
            return;
        m_Control = Engine::WeakRef<Control>(control);
        m_Handle = control->OnValueChanged.Subscribe(std::move(handler));
    }
    void Unbind()
    {
        if (m_Handle != 0 && m_Control.IsAlive())
            m_Control.Get()->OnValueChanged.Unsubscribe(m_Handle);
        m_Handle = 0;
    }

private:
    Engine::WeakRef<Control> m_Control;
    int32_t m_Handle = 0;
};

} // namespace Ostrel::Game
