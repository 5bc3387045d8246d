#pragma once

#include "engine/Core/Component.h"
#include "engine/Render/Color.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// The common part of the text components: the shown text, its font and colour, and the dirty
// flags that tell the drawing to rebuild geometry (vertices) and layout. Every instance in memory
// (active or not, templates included) can be visited, so a font can be swapped everywhere at once.
template <class FontType>
class TextGraphic : public Component
{
public:
    ~TextGraphic() override { std::erase(Registry(), this); }

    const std::string& Text() const { return m_Text; }
    // Changes the text; marks geometry and layout dirty when it differs.
    virtual void SetText(std::string_view text)
    {
        if (text == m_Text)
            return;
        m_Text = text;
        SetAllDirty();
    }

    const FontType* GetFont() const { return m_Font; }
    void SetFont(const FontType* font)
    {
        if (font == m_Font)
            return;
        m_Font = font;
        SetAllDirty();
    }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color)
    {
        if (color == m_Color)
            return;
        m_Color = color;
        SetVerticesDirty();
    }

    void SetVerticesDirty() { m_VerticesDirty = true; }
    void SetLayoutDirty() { m_LayoutDirty = true; }
    void SetAllDirty()
    {
        SetVerticesDirty();
        SetLayoutDirty();
    }
    bool VerticesDirty() const { return m_VerticesDirty; }
    bool LayoutDirty() const { return m_LayoutDirty; }
    // The drawing took the changes.
    void ClearDirty() { m_VerticesDirty = m_LayoutDirty = false; }

    // Every text component of this kind in memory.
    static void ForEachInMemory(const std::function<void(TextGraphic&)>& visit)
    {
        const std::vector<TextGraphic*> all = Registry(); // a visit may create texts
        for (TextGraphic* text : all)
            visit(*text);
    }

protected:
    TextGraphic() { Registry().push_back(this); }
    TextGraphic(const TextGraphic& other)
        : Component(other), m_Text(other.m_Text), m_Font(other.m_Font), m_Color(other.m_Color)
    {
        Registry().push_back(this);
    }

private:
    // Never destroyed: texts owned by other statics may go while the process ends.
    static std::vector<TextGraphic*>& Registry()
    {
        static auto* registry = new std::vector<TextGraphic*>();
        return *registry;
    }

    std::string m_Text;
    const FontType* m_Font = nullptr;
    Color m_Color = Color::White();
    bool m_VerticesDirty = true;
    bool m_LayoutDirty = true;
};

} // namespace Engine
