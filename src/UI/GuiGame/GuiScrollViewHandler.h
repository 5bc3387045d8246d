#pragma once

#include "UI/GuiGame/GuiItem.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Scrollbar.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace Ostrel::Game
{

// Fills a scroll view with entries made from a template, one per data object, and reuses them:
// refilling with as many or fewer items makes nothing; only a longer list makes the missing
// entries. Between fillings the entries wait detached and inactive. Owned by its screen.
template <class T>
class GuiScrollViewHandler
{
public:
    using Selected = std::function<void(T, GuiItem<T>&)>;
    using Initialized = std::function<void(GuiItem<T>&)>;

    GuiScrollViewHandler(Engine::ScrollRect* scrollRect, Engine::Scrollbar* scrollBar,
                         GuiItem<T>* itemTemplate)
        : m_ScrollRect(scrollRect), m_ScrollBar(scrollBar), m_ItemTemplate(itemTemplate)
    {
        m_Tmp.reserve(20);
    }
    GuiScrollViewHandler(const GuiScrollViewHandler&) = delete;
    GuiScrollViewHandler& operator=(const GuiScrollViewHandler&) = delete;

    // Empties the view, then shows one entry per item in order: each bound to its item, handed to
    // onItemInitialized and given onItemSelected as its one selection callback.
    void SetData(std::span<const T> items, Selected onItemSelected, Initialized onItemInitialized)
    {
        CleanUp();
        PrepareItemInstances(items.size());
        for (size_t i = 0; i < items.size(); ++i)
        {
            GuiItem<T>* entry = m_Items[i];
            entry->Init(items[i]);
            if (onItemInitialized)
                onItemInitialized(*entry);
            if (onItemSelected)
                entry->OnClicked.Subscribe(onItemSelected);
            m_ActiveItems.push_back(entry);
        }
        ShowItems(m_ActiveItems);
    }

    // The scrollbar's value (0 to 1), when there is a scrollbar.
    void ShowPosition(float position)
    {
        if (m_ScrollBar != nullptr)
            m_ScrollBar->SetValue(position);
    }

    // Empties the view and releases the entries in use.
    void CleanUp()
    {
        HideItems();
        for (size_t i = 0; i < m_ActiveItems.size() && i < m_Items.size(); ++i)
        {
            m_Items[i]->OnClicked.Clear();
            m_Items[i]->Deinit();
        }
        m_ActiveItems.clear();
    }

    // Parents each entry under the content panel (last), at scale 1 and depth 0, and shows it.
    void ShowItems(const std::vector<GuiItem<T>*>& entries)
    {
        Engine::Transform* content = Content();
        for (GuiItem<T>* entry : entries)
        {
            Engine::Transform& transform = entry->GetTransform();
            transform.SetParent(content, false);
            transform.SetLocalScale(Engine::Vector3::One());
            Engine::Vector3 position = transform.LocalPosition();
            position.z = 0.0f;
            transform.SetLocalPosition(position);
            entry->GetGameObject().SetActive(true);
        }
    }

    // Hides every child of the content panel and detaches it (to the scene root); children that
    // are not this handler's entries go too.
    void HideItems()
    {
        Engine::Transform* content = Content();
        if (content == nullptr)
            return;
        m_Tmp.clear();
        for (size_t i = 0; i < content->ChildCount(); ++i)
            m_Tmp.push_back(content->GetChild(i));
        for (Engine::Transform* child : m_Tmp)
        {
            child->GetGameObject().SetActive(false);
            child->SetParent(nullptr, false);
        }
        m_Tmp.clear();
    }

    // Copies the template until there are at least count entries.
    void PrepareItemInstances(size_t count)
    {
        while (m_Items.size() < count && m_ItemTemplate != nullptr)
        {
            GuiItem<T>* entry = Engine::GameObject::Instantiate(*m_ItemTemplate);
            entry->GetGameObject().SetActive(false);
            m_Items.push_back(entry);
        }
    }

    const std::vector<GuiItem<T>*>& Items() const { return m_Items; }
    const std::vector<GuiItem<T>*>& ActiveItems() const { return m_ActiveItems; }

private:
    Engine::Transform* Content() const
    {
        Engine::RectTransform* content = m_ScrollRect != nullptr ? m_ScrollRect->Content() : nullptr;
        return content != nullptr ? &content->GetTransform() : nullptr;
    }

    Engine::ScrollRect* m_ScrollRect;
    Engine::Scrollbar* m_ScrollBar;
    GuiItem<T>* m_ItemTemplate;
    std::vector<GuiItem<T>*> m_Items;
    std::vector<GuiItem<T>*> m_ActiveItems;
    std::vector<Engine::Transform*> m_Tmp;
};

} // namespace Ostrel::Game
