/*
 * Edits a line of UTF-8 text from typed input and shows it through a label. One field at a time
 * holds the shared focus; while it does, Update feeds text and keys to Insert, Erase and
 * MoveCaret, and LateUpdate ends the editing on a press elsewhere. The caret is a byte offset that
 * must stay within the text and at the start of a character. Changes refresh the label before
 * listeners are told, so a listener finds text, caret and label in step.
 */
#include "engine/Gui/InputField.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/Label.h"
#include "engine/Input/Input.h"

#include <cmath>

namespace Engine
{

namespace
{
constexpr std::string_view kCaret = "|";
// Half of the blink: the caret shows for 0.5 seconds, then hides for 0.5.
constexpr double kBlinkSeconds = 0.5;

// The field being edited (one at a time).
WeakRef<InputField>& Focused()
{
    // Never deleted, so a field destroyed while the program shuts down can still look at it.
    static auto* focused = new WeakRef<InputField>();
    return *focused;
}

// One UTF-8 character at offset: its length in bytes (0 for a malformed sequence) and code point.
size_t Decode(std::string_view text, size_t offset, uint32_t& codePoint)
{
    // The offset must lie inside the text, as the lead byte is read unchecked. For the bytes c3 a9
    // the lead gives 3 and the next byte adds six bits, (3 << 6) | 0x29 = 0xe9, with a length of
    // 2. On failure codePoint is left as it was.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80)
    {
        codePoint = lead;
        return 1;
    }
    size_t length = 0;
    uint32_t value = 0;
    if ((lead & 0xe0) == 0xc0)
    {
        length = 2;
        value = lead & 0x1fu;
    }
    else if ((lead & 0xf0) == 0xe0)
    {
        length = 3;
        value = lead & 0x0fu;
    }
    else if ((lead & 0xf8) == 0xf0)
    {
        length = 4;
        value = lead & 0x07u;
    }
    else
        return 0;
    if (offset + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
    {
        if ((byte(offset + i) & 0xc0) != 0x80)
            return 0;
        value = (value << 6) | (byte(offset + i) & 0x3fu);
    }
    // The least value that needs each length. Longer spellings of a smaller value are refused,
    // such as c0 80 for 0, and so are surrogates and values past the Unicode range.
    static constexpr uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kLeast[length] || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return 0;
    codePoint = value;
    return length;
}

size_t Units(uint32_t codePoint)
{
    // Code points from 0x10000 up take a surrogate pair in UTF-16.
    return codePoint >= 0x10000 ? 2 : 1;
}

// Text cut (at a character's start) to at most limit UTF-16 units; no cut for a limit of 0.
std::string CutToLimit(std::string text, int32_t limit)
{
    if (limit <= 0)
        return text;
    size_t units = 0;
    for (size_t at = 0; at < text.size();)
    {
        uint32_t codePoint = 0;
        const size_t decoded = Decode(text, at, codePoint);
        // A malformed byte is stepped over singly and counts as one unit, the same as in
        // Utf16Length, so both agree on when a text is full.
        const size_t length = decoded == 0 ? 1 : decoded;
        units += decoded == 0 ? 1 : Units(codePoint);
        if (units > static_cast<size_t>(limit))
        {
            // With a limit of 3, two letters and an emoji count 1, 2, then 4 units, so the emoji
            // is cut whole and two letters remain.
            text.resize(at);
            break;
        }
        at += length;
    }
    return text;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte. In an "a" followed by a two-byte
// character, 3 leads to 1, and NextStart takes 1 back to 3.
size_t PreviousStart(const std::string& text, size_t at)
{
    if (at == 0)
        return 0;
    --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80)
        --at;
    return at;
}

size_t NextStart(const std::string& text, size_t at)
{
    if (at >= text.size())
        return text.size();
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80)
        ++at;
    return at;
}
} // namespace

InputField::InputField(const InputField& other)
    : Selectable(other), m_Text(other.m_Text), m_CharacterLimit(other.m_CharacterLimit),
      m_Caret(other.m_Text.size()), m_TextComponent(other.m_TextComponent), m_Placeholder(other.m_Placeholder)
{
}

InputField::~InputField()
{
    // Only the holder clears the slot, so destroying another field leaves the current editing
    // alone.
    if (Focused().Get() == this)
        Focused() = nullptr;
}

void InputField::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    // The copy constructor took over the original's label and placeholder; the map turns them into
    // the clone's counterparts.
    if (Label* label = m_TextComponent.Get())
        m_TextComponent = map.Map(label);
    if (Graphic* placeholder = m_Placeholder.Get())
        m_Placeholder = map.Map(placeholder);
}

size_t InputField::Utf16Length(std::string_view utf8)
{
    size_t units = 0;
    for (size_t at = 0; at < utf8.size();)
    {
        uint32_t codePoint = 0;
        const size_t length = Decode(utf8, at, codePoint);
        units += length == 0 ? 1 : Units(codePoint);
        at += length == 0 ? 1 : length;
    }
    return units;
}

void InputField::SetText(std::string_view text)
{
    Set(std::string(text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text)
{
    Set(std::string(text), false);
}

void InputField::Set(std::string text, bool notify)
{
    text = CutToLimit(std::move(text), m_CharacterLimit);
    // Compared after the cut, so setting the same text again neither redraws nor notifies. This
    // also ends the loop when a listener sets the text it was just given.
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    m_Caret = std::min(m_Caret, m_Text.size());
    // The old offset may fall inside a character of the new text: offset 3 in two two-byte
    // characters moves back to 2.
    while (m_Caret > 0 && m_Caret < m_Text.size() &&
           (static_cast<unsigned char>(m_Text[m_Caret]) & 0xc0) == 0x80)
        --m_Caret;
    if (!m_Focused)
        m_Caret = m_Text.size();
    UpdateLabel();
    if (notify)
        OnValueChanged.Invoke(m_Text);
}

void InputField::SetCharacterLimit(int32_t limit)
{
    m_CharacterLimit = std::max(limit, 0);
    // Setting the present text again applies the new limit; listeners hear of it only if something
    // was cut.
    Set(m_Text, true);
}

void InputField::SetTextComponent(Label* label)
{
    m_TextComponent = label;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    m_Placeholder = placeholder;
    UpdateLabel();
}

void InputField::ActivateInputField()
{
    if (m_Focused || !IsInteractable())
        return;
    // The other field finishes first, with its OnEndEdit, before this one takes the slot.
    if (InputField* other = Focused().Get(); other != nullptr && other != this)
        other->DeactivateInputField();
    Focused() = this;
    m_Focused = true;
    m_Caret = m_Text.size();
    UpdateLabel();
}

void InputField::DeactivateInputField()
{
    if (!m_Focused)
        return;
    // Cleared before listeners run, so one that calls this again returns at once and OnEndEdit is
    // not repeated.
    m_Focused = false;
    if (Focused().Get() == this)
        Focused() = nullptr;
    UpdateLabel();
    OnEndEdit.Invoke(m_Text);
}

void InputField::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    // Lets LateUpdate tell a press on this field from one elsewhere in the same frame.
    m_PressFrame = Time::FrameCount();
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/)
{
    ActivateInputField();
}

void InputField::OnSubmit()
{
    ActivateInputField();
}

void InputField::Insert(std::string_view typed)
{
    // Built on a copy, so a run of typed characters gives one label refresh and one notification.
    std::string text = m_Text;
    size_t caret = m_Caret;
    size_t units = Utf16Length(text);
    for (size_t at = 0; at < typed.size();)
    {
        uint32_t codePoint = 0;
        const size_t length = Decode(typed, at, codePoint);
        if (length == 0)
        {
            ++at; // malformed: dropped
            continue;
        }
        const std::string_view character = typed.substr(at, length);
        at += length;
        // Control characters, tabs and line breaks among them, are not inserted.
        if (codePoint < 0x20 || codePoint == 0x7f)
            continue;
        // Typing into a full field drops the new characters, not the end of the text. With a limit
        // of 5, typing "xy" after the "a" of "abcd" gives "axbcd".
        if (m_CharacterLimit > 0 && units + Units(codePoint) > static_cast<size_t>(m_CharacterLimit))
            break; // the field is full
        text.insert(caret, character);
        caret += length;
        units += Units(codePoint);
    }
    if (text == m_Text)
        return;
    m_Caret = caret;
    m_Text = std::move(text);
    UpdateLabel();
    OnValueChanged.Invoke(m_Text);
}

void InputField::Erase(bool before)
{
    const size_t from = before ? PreviousStart(m_Text, m_Caret) : m_Caret;
    const size_t to = before ? m_Caret : NextStart(m_Text, m_Caret);
    // Backspace at the start or Delete at the end finds an empty range and notifies nobody.
    if (from == to)
        return;
    m_Text.erase(from, to - from);
    m_Caret = from;
    UpdateLabel();
    OnValueChanged.Invoke(m_Text);
}

void InputField::MoveCaret(int32_t step)
{
    m_Caret = step < 0 ? PreviousStart(m_Text, m_Caret) : NextStart(m_Text, m_Caret);
    UpdateLabel();
}

void InputField::Update()
{
    Selectable::Update();
    if (!m_Focused)
        return;
    if (!IsInteractable())
    {
        DeactivateInputField();
        return;
    }
    // Text and keys in the order they were typed.
    for (size_t i = 0; i < Input::TypedCount() && m_Focused; ++i)
    {
        const Input::Typed typed = Input::TypedAt(i);
        if (!typed.key)
        {
            Insert(typed.text);
            continue;
        }
        switch (*typed.key)
        {
        case EditKey::Backspace:
            Erase(true);
            break;
        case EditKey::Delete:
            Erase(false);
            break;
        case EditKey::Left:
            MoveCaret(-1);
            break;
        case EditKey::Right:
            MoveCaret(1);
            break;
        case EditKey::Home:
            m_Caret = 0;
            UpdateLabel();
            break;
        case EditKey::End:
            m_Caret = m_Text.size();
            UpdateLabel();
            break;
        case EditKey::Return:
            DeactivateInputField();
            break;
        }
    }
    if (!m_Focused)
        return;
    const bool caret = std::fmod(Time::UnscaledTimeSinceStart(), 2.0 * kBlinkSeconds) < kBlinkSeconds;
    // The label is rebuilt only when the blink changes phase: at 3.2 seconds the remainder is 0.2
    // and the caret shows, at 3.7 it is hidden.
    if (caret != m_CaretShown)
        UpdateLabel();
}

void InputField::LateUpdate()
{
    if (!m_Focused)
        return;
    // A press anywhere else ends the editing.
    for (size_t i = 0; i < Input::TouchCount(); ++i)
    {
        if (Input::GetTouch(i).phase == TouchPhase::Began && m_PressFrame != Time::FrameCount())
        {
            DeactivateInputField();
            return;
        }
    }
}

void InputField::OnDisable()
{
    // Ends the editing before the base class is disabled, so OnEndEdit still fires for a field
    // switched off while in use.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateLabel()
{
    m_CaretShown =
        m_Focused && std::fmod(Time::UnscaledTimeSinceStart(), 2.0 * kBlinkSeconds) < kBlinkSeconds;
    if (Label* label = m_TextComponent.Get())
    {
        if (m_CaretShown)
        {
            // The caret mark goes into a copy and never into the text itself. The insert throws if
            // the caret lies past the end, which is why each edit keeps it in range.
            std::string shown = m_Text;
            shown.insert(m_Caret, kCaret);
            label->SetText(shown);
        }
        else
            label->SetText(m_Text);
    }
    if (Graphic* placeholder = m_Placeholder.Get())
        placeholder->SetEnabled(m_Text.empty());
}

} // namespace Engine
