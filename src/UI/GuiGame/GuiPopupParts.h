#pragma once

#include "engine/Core/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Button;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

// A handler on a toolkit button's own click event for the length of one opening of a popup: bound
// when the popup opens, unbound when it closes, so exactly one is attached at a time.
class ClickBinding
{
public:
    ClickBinding() = default;
    ClickBinding(const ClickBinding&) = delete;
    ClickBinding& operator=(const ClickBinding&) = delete;
    ~ClickBinding() { Unbind(); }

    // Attaches handler in place of the one bound before; nothing for a missing button.
    void Bind(Engine::Button* button, std::function<void()> handler);
    void Unbind();
    bool IsBound() const { return m_Handle != 0 && m_Button.IsAlive(); }

private:
    Engine::WeakRef<Engine::Button> m_Button;
    int32_t m_Handle = 0;
};

// A popup button whose caption can be set by a text id or a string and falls back to the caption
// the scene gave it (remembered at the popup's initialisation).
class ButtonWithDefault
{
public:
    ButtonWithDefault() = default;
    ButtonWithDefault(Engine::Button* button, Shared::LocalizedText* caption)
        : m_Button(button), m_Caption(caption)
    {
    }

    Engine::Button* Button() const { return m_Button; }
    Shared::LocalizedText* Caption() const { return m_Caption; }
    const std::string& DefaultText() const { return m_DefaultText; }
    int32_t DefaultID() const { return m_DefaultID; }

    // Remembers the caption's current text and text id (-1 without an id) as the defaults.
    void Init();
    // The caption: the id when >= 0, else a non-empty text, else the default id when >= 0, else a
    // non-empty default text; else it stays as it is.
    void SetText(int32_t id, std::string_view text);
    void SetText(std::string_view text) { SetText(-1, text); }
    void SetText(int32_t id) { SetText(id, {}); }

private:
    Engine::Button* m_Button = nullptr;
    Shared::LocalizedText* m_Caption = nullptr;
    std::string m_DefaultText;
    int32_t m_DefaultID = -1;
};

} // namespace Ostrel::Game
