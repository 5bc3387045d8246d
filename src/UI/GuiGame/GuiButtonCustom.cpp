/*
 * Adds to the plain button a second listener list that receives CustomData, and four images that
 * follow the button when it is cloned. Cloning takes two steps: the copy constructor takes over
 * the source's image pointers, then OnCloned maps them.
 */
#include "UI/GuiGame/GuiButtonCustom.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

// The custom listener list is left out here, so it starts empty and handles from the source button
// mean nothing to the copy.
GuiButtonCustom::GuiButtonCustom(const GuiButtonCustom& other)
    : GuiButton(other), CustomData(other.CustomData), m_Image(other.m_Image),
      m_InactiveImage(other.m_InactiveImage), m_HighlightedImage(other.m_HighlightedImage),
      m_LockedImage(other.m_LockedImage), m_Disabled(other.m_Disabled)
{
}

void GuiButtonCustom::OnCloned(const Engine::CloneMap& map)
{
    GuiButton::OnCloned(map);
    m_Image = map.Map(m_Image);
    m_InactiveImage = map.Map(m_InactiveImage);
    m_HighlightedImage = map.Map(m_HighlightedImage);
    m_LockedImage = map.Map(m_LockedImage);
}

int32_t GuiButtonCustom::AddListener(CustomListener listener)
{
    return m_CustomListeners.Add(std::move(listener));
}

void GuiButtonCustom::RemoveCustomListener(int32_t handle)
{
    m_CustomListeners.Remove(handle);
}

void GuiButtonCustom::UniveralListener()
{
    GuiButton::UniveralListener();
    // CustomData is read after the plain listeners have run, so a value they set reaches the
    // custom listeners in the same click.
    m_CustomListeners.Invoke(CustomData);
}

void GuiButtonCustom::SetDisabled(bool disabled)
{
    m_Disabled = disabled;
    if (m_InactiveImage != nullptr)
        m_InactiveImage->GetGameObject().SetActive(disabled);
}

void GuiButtonCustom::SetImages(Engine::Image* image, Engine::Image* inactive, Engine::Image* highlighted,
                                Engine::Image* locked)
{
    m_Image = image;
    m_InactiveImage = inactive;
    m_HighlightedImage = highlighted;
    m_LockedImage = locked;
}

} // namespace Ostrel::Game
