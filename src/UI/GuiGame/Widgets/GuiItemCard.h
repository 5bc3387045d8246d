#pragma once

#include "UI/GuiGame/GuiItem.h"
#include "Utils/LocalizedText.h"

#include <functional>
#include <string>

namespace Engine
{
class CloneMap;
}

namespace Ostrel::Game
{

// A plain list entry: a tappable card with a caption, which a naming function fills from the item.
// It stands in for the richer entries of the features that list their own things.
template <class T>
class GuiItemCard : public GuiItem<T>
{
public:
    using Namer = std::function<std::string(const T&)>;

    GuiItemCard(GuiButton* button, Shared::LocalizedText* caption, Namer namer)
        : m_Button(button), m_Caption(caption), m_Namer(std::move(namer))
    {
    }
    GuiItemCard(const GuiItemCard& other)
        : GuiItem<T>(other), m_Button(other.m_Button), m_Caption(other.m_Caption), m_Namer(other.m_Namer)
    {
    }

    GuiButton* Button() const override { return m_Button; }
    Shared::LocalizedText* Caption() const { return m_Caption; }

    void Init(T item) override
    {
        GuiItem<T>::Init(item);
        if (m_Caption != nullptr && m_Namer)
            m_Caption->SetText(m_Namer(this->Item()));
    }

protected:
    void OnCloned(const Engine::CloneMap& map) override
    {
        m_Button = map.Map(m_Button);
        m_Caption = map.Map(m_Caption);
    }

private:
    GuiButton* m_Button;
    Shared::LocalizedText* m_Caption;
    Namer m_Namer;
};

} // namespace Ostrel::Game
