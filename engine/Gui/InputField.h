#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "engine/Gui/Selectable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

class Graphic;
class Label;

// A one-line text entry. A click focuses it (one field at a time); while focused it takes the text
// typed through the platform's text input and the edit keys (backspace, delete, left, right, home,
// end) at its caret, and Return, a press elsewhere or losing its enabled state ends the editing.
// CharacterLimit (0: none) bounds the text in UTF-16 code units, the way the game counts name
// lengths: typing past it is dropped, and a longer text set from code is cut. Control characters
// and malformed UTF-8 are never taken in. The text shows in TextComponent (with a caret while
// focused), the Placeholder while the text is empty.
class InputField : public Selectable, public IPointerClickHandler
{
public:
    InputField() = default;
    // A copy has the same text and look, unfocused and without listeners.
    InputField(const InputField& other);
    ~InputField() override;

    const std::string& Text() const { return m_Text; }
    // Cut to the limit; raises OnValueChanged on a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int32_t CharacterLimit() const { return m_CharacterLimit; }
    // Cuts the text to the new limit.
    void SetCharacterLimit(int32_t limit);

    Label* TextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Label* label);
    Graphic* Placeholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // The caret's place, in bytes of the text (always on a character's start).
    size_t CaretPosition() const { return m_Caret; }

    // Every change of the text; the text when editing ends.
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    // The keyboard or controller confirm focuses the field.
    virtual void OnSubmit();

    // The length of UTF-8 text in UTF-16 code units (malformed bytes count as one each).
    static size_t Utf16Length(std::string_view utf8);

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(std::string text, bool notify);
    // Takes typed text in at the caret, as far as the limit allows.
    void Insert(std::string_view typed);
    void Erase(bool before);
    void MoveCaret(int32_t step);
    void UpdateLabel();

    std::string m_Text;
    int32_t m_CharacterLimit = 0;
    size_t m_Caret = 0;
    WeakRef<Label> m_TextComponent;
    WeakRef<Graphic> m_Placeholder;
    bool m_Focused = false;
    int64_t m_PressFrame = -1;
    bool m_CaretShown = false;
};

} // namespace Engine
