#pragma once

#include "Utils/TextDatabase.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{

// A text component that shows the text of a text id and follows every language change by itself,
// from its start until it is destroyed (also while inactive). Setting a literal text clears the id,
// so language changes leave that text alone; id 0 means no id. A static font override (the font of
// the current language) goes to every text of the base kind in memory and to each new one at start.
// The override names a family ("Fonts/Quicksand"); each text keeps its own weight, the suffix of its
// font's name ("Quicksand-Bold" stays bold: "Fonts/Quicksand-Bold").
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
        Base::ForEachInMemory([font](auto& text) { text.SetFont(WithWeight(font, text.GetFont())); });
    }
    // The font of family in the weight of current ("Bold" of "Quicksand-Bold"); family itself for
    // a text without a font or whose font names no weight. One font object per name.
    static const FontType* WithWeight(const FontType* family, const FontType* current)
    {
        if (family == nullptr)
            return nullptr;
        const std::string_view weight = current != nullptr ? WeightOf(current->Name()) : std::string_view();
        if (weight.empty() || !WeightOf(family->Name()).empty())
            return family;
        const std::string name = family->Name() + "-" + std::string(weight);
        auto& fonts = Weighted();
        for (const auto& font : fonts)
        {
            if (font->Name() == name)
                return font.get();
        }
        fonts.push_back(std::make_unique<FontType>(name));
        return fonts.back().get();
    }
    // The weight suffix of a font's name: what follows the last '-' of its file name, or "".
    static std::string_view WeightOf(std::string_view name)
    {
        const size_t slash = name.find_last_of('/');
        const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
        const size_t dash = file.find_last_of('-');
        return dash == std::string_view::npos ? std::string_view() : file.substr(dash + 1);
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
            this->SetFont(WithWeight(m_FontOverride, this->GetFont()));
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
    // Never destroyed: texts owned by other statics may still point at them while the process ends.
    static std::vector<std::unique_ptr<FontType>>& Weighted()
    {
        static auto* fonts = new std::vector<std::unique_ptr<FontType>>();
        return *fonts;
    }

    static inline const FontType* m_FontOverride = nullptr;
};

} // namespace Ostrel::Shared
