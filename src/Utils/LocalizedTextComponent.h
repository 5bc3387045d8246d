#pragma once

#include "Utils/TextDatabase.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Ostrel::Shared
{

// A text component that shows the text of a text id and follows every language change by itself,
// from its start until it is destroyed (also while inactive). Setting a literal text clears the id,
// so language changes leave that text alone; id 0 means no id. A static font override (the font of
// the current language) goes to every text of the base kind in memory and to each new one at start.
template <class Base>
class LocalizedTextComponent : public Base
{
public:
    using FontType = std::remove_cvref_t<decltype(*std::declval<const Base&>().GetFont())>;

    ~LocalizedTextComponent() override { StopListening(); }

    int32_t ID() const { return m_TextID; }
    // Shows the text of id (a negative id counts as 0); nothing when id is the current one.
    void SetID(int32_t id)
    {
        if (id == m_TextID)
            return;
        m_TextID = std::max(id, 0);
        Show(TextDatabase::Localize(m_TextID));
    }

    // Shows a literal text and clears the id; nothing when that text is already shown.
    void SetText(std::string_view text) override
    {
        if (IsShown(text))
            return;
        m_TextID = 0;
        Show(text);
    }

    void OnLanguageChanged()
    {
        if (m_TextID != 0)
            Show(TextDatabase::Localize(m_TextID));
    }

    static const FontType* FontOverride() { return m_FontOverride; }
    // Stores the font and sets it on every text component of the base kind in memory, localised or
    // not; nothing when it is the stored one.
    static void OverrideFont(const FontType* font)
    {
        if (font == m_FontOverride)
            return;
        m_FontOverride = font;
        Base::ForEachInMemory([font](auto& text) { text.SetFont(font); });
    }
    // Forgets the override without touching any text (between tests).
    static void ResetFontOverride() { m_FontOverride = nullptr; }

protected:
    explicit LocalizedTextComponent(int32_t textID = 0) : m_TextID(std::max(textID, 0)) {}
    // A copy shows the same id and starts listening at its own start.
    LocalizedTextComponent(const LocalizedTextComponent& other) : Base(other), m_TextID(other.m_TextID) {}

    void Start() override
    {
        Base::Start();
        if (m_FontOverride != nullptr)
            this->SetFont(m_FontOverride);
        OnLanguageChanged();
        if (m_ListenerHandle == 0)
            m_ListenerHandle = TextDatabase::AddLanguageChanged([this] { OnLanguageChanged(); });
    }

    void OnDestroy() override
    {
        StopListening();
        Base::OnDestroy();
    }

    // Whether text is what the component shows now.
    virtual bool IsShown(std::string_view text) const = 0;
    // Hands text to the base component.
    virtual void Show(std::string_view text) = 0;

private:
    void StopListening()
    {
        if (m_ListenerHandle != 0)
            TextDatabase::RemoveLanguageChanged(std::exchange(m_ListenerHandle, 0));
    }

    int32_t m_TextID = 0;
    int32_t m_ListenerHandle = 0;
    static inline const FontType* m_FontOverride = nullptr;
};

} // namespace Ostrel::Shared
