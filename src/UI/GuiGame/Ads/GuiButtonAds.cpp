/*
 * Carries the caption and the interactable flag of an AdsButtonState over to the button and its
 * labels. Each frame Update advances the state by the scaled frame time and Apply then pushes what
 * changed; the text setters change the state and call Apply at once. A version number tells
 * whether the labels are out of date, so their text is written only after the caption has changed.
 */
#include "UI/GuiGame/Ads/GuiButtonAds.h"

#include "Utils/LocalizedMeshText.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/Time.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{

template <class Text>
void TakeCaption(AdsButtonState& state, const Text& text)
{
    // A label with a positive id hands over the id and an empty text, any other its literal:
    // (30001010, "") or, for a plain label, (0, "Watch").
    state.TakeTemplateCaption(text.ID(), text.ID() > 0 ? std::string() : std::string(text.Text()));
}

template <class Text>
void ShowCaption(Text& text, const AdsButtonState::Caption& caption)
{
    if (caption.TextID > 0)
        text.SetID(caption.TextID);
    else
        text.SetText(caption.Text);
}

} // namespace

GuiButtonAds::GuiButtonAds(Shared::LocalizedText* text) : m_Text(text) {}

GuiButtonAds::GuiButtonAds(Shared::LocalizedMeshText* sceneText) : m_SceneText(sceneText) {}

void GuiButtonAds::SetCaptionText(Shared::LocalizedText* text)
{
    m_Text = text;
}

void GuiButtonAds::SetSceneCaptionText(Shared::LocalizedMeshText* text)
{
    m_SceneText = text;
}

// Until OnCloned has run, the copy still points at the original's labels.
GuiButtonAds::GuiButtonAds(const GuiButtonAds& other)
    : GuiButton(other), m_State(other.m_State), m_Text(other.m_Text.Get()),
      m_SceneText(other.m_SceneText.Get()), m_ShownVersion(other.m_ShownVersion)
{
}

void GuiButtonAds::OnCloned(const Engine::CloneMap& map)
{
    GuiButton::OnCloned(map);
    m_Text = map.Map(m_Text.Get());
    m_SceneText = map.Map(m_SceneText.Get());
}

void GuiButtonAds::SetChecks(std::function<bool()> isAvailable, std::function<bool()> isReady)
{
    // The whole state is replaced, and captions set earlier go with it. Awake must come
    // afterwards, so that the template's caption lands in the new state.
    AdsButtonState state(std::move(isAvailable), std::move(isReady));
    std::swap(m_State, state);
    m_ShownVersion = 0;
}

void GuiButtonAds::Awake()
{
    GuiButton::Awake();
    // The template's caption becomes the own caption, unless a caller set one already.
    if (const Shared::LocalizedText* text = m_Text.Get())
        TakeCaption(m_State, *text);
    else if (const Shared::LocalizedMeshText* sceneText = m_SceneText.Get())
        TakeCaption(m_State, *sceneText);
}

void GuiButtonAds::SetText(const std::string& text)
{
    m_State.SetText(text);
    Apply();
}

void GuiButtonAds::SetText(int32_t textId)
{
    m_State.SetText(textId);
    Apply();
}

void GuiButtonAds::SetOriginalText()
{
    m_State.SetOriginalText();
    Apply();
}

void GuiButtonAds::Update()
{
    GuiButton::Update();
    m_State.Update(Engine::Time::DeltaTime());
    Apply();
}

void GuiButtonAds::Apply()
{
    // While the caption version is 0 the button keeps the interactable flag it was given.
    if (Interactable() != m_State.Interactable() && m_State.CaptionVersion() > 0)
        SetInteractable(m_State.Interactable());
    if (m_State.CaptionVersion() == m_ShownVersion)
        return;
    m_ShownVersion = m_State.CaptionVersion();
    const AdsButtonState::Caption& caption = m_State.ShownCaption();
    if (Shared::LocalizedText* text = m_Text.Get())
        ShowCaption(*text, caption);
    if (Shared::LocalizedMeshText* sceneText = m_SceneText.Get())
        ShowCaption(*sceneText, caption);
}

} // namespace Ostrel::Game
