#pragma once

#include "UI/GuiGame/GuiBehaviour.h"
#include "UI/GuiGame/GuiButton.h"
#include "engine/Core/Event.h"

namespace Ostrel::Game
{

// One entry of a list: it shows a data object of type T (a value or a pointer) and reports taps on
// its button through OnClicked with the item and itself. Entry classes give their button and fill
// their own fields in Init; a copy (a new entry made from a template) is bound to nothing.
template <class T>
class GuiItem : public GuiBehaviour
{
public:
    Engine::Event<T, GuiItem<T>&> OnClicked;

    // The entry's tap button, or nullptr.
    virtual GuiButton* Button() const = 0;

    // Shows item; the tap listener is added to the button once.
    virtual void Init(T item)
    {
        m_Item = item;
        GuiButton* button = Button();
        if (button != nullptr && !m_ButtonRegistered)
        {
            m_ClickHandle = button->AddListener([this] { OnClick(); });
            m_ButtonRegistered = true;
        }
    }
    // Forgets the item and takes the tap listener off the button.
    virtual void Deinit()
    {
        m_Item = T{};
        if (GuiButton* button = Button())
        {
            m_ButtonRegistered = false;
            button->RemoveListener(m_ClickHandle);
            m_ClickHandle = 0;
        }
    }
    virtual void UpdateData() {}

    const T& Item() const { return m_Item; }
    bool ButtonRegistered() const { return m_ButtonRegistered; }

    void OnClick() { OnClicked.Invoke(m_Item, *this); }

protected:
    GuiItem() = default;
    GuiItem(const GuiItem& other) : GuiBehaviour(other) {}

private:
    T m_Item{};
    bool m_ButtonRegistered = false;
    int32_t m_ClickHandle = 0;
};

} // namespace Ostrel::Game
