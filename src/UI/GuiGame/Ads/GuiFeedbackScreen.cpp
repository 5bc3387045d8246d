/*
 * Takes one feedback text from the input field through the mail client to a result caption.
 * OnPreopen attaches the listeners and OnClosed detaches them, with a handle of 0 meaning not
 * attached. OnSendButton raises the sending flag and starts the SendFeedback coroutine, which
 * polls the mail's result object and closes the screen itself at the end.
 */
#include "UI/GuiGame/Ads/GuiFeedbackScreen.h"

#include "UI/GuiGame/Ads/GuiAdsServices.h"
#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/InputField.h"

#include <utility>

namespace Ostrel::Game
{

void GuiFeedbackScreen::OnPreopen()
{
    m_OnClose.Bind(m_Parts.CloseButton, [this] { Close(); });
    // The handle check keeps a second OnPreopen without an OnClosed in between from adding the
    // listener twice, which would run the handler twice per click.
    if (m_Parts.ButtonSend != nullptr && m_SendHandle == 0)
        m_SendHandle = m_Parts.ButtonSend->AddListener([this] { OnSendButton(); });
    if (m_Parts.InputField != nullptr && m_InputHandle == 0)
        m_InputHandle = m_Parts.InputField->OnValueChanged.Subscribe([this](const std::string& value)
                                                                     { OnInputValueChanged(value); });
    // Brings the send button in line with the text already in the field, before any change is
    // reported.
    OnInputValueChanged(m_Parts.InputField != nullptr ? m_Parts.InputField->Text() : std::string());
    if (m_Parts.SendingInfoGroup != nullptr)
        m_Parts.SendingInfoGroup->SetActive(false);
    m_Sending = false;
}

void GuiFeedbackScreen::OnClosed()
{
    // The mail thread goes on by itself; its result is no longer read.
    m_Sending = false;
    if (m_Parts.InputField != nullptr)
    {
        // Unsubscribed before the text is cleared, so the clearing does not call back into
        // OnInputValueChanged.
        if (m_InputHandle != 0)
            m_Parts.InputField->OnValueChanged.Unsubscribe(m_InputHandle);
        m_Parts.InputField->SetText("");
    }
    m_InputHandle = 0;
    if (m_Parts.ButtonSend != nullptr && m_SendHandle != 0)
        m_Parts.ButtonSend->RemoveListener(m_SendHandle);
    m_SendHandle = 0;
    m_OnClose.Unbind();
    if (m_Parts.SendingInfoGroup != nullptr)
        m_Parts.SendingInfoGroup->SetActive(false);
}

void GuiFeedbackScreen::OnInputValueChanged(const std::string& value)
{
    // Typing while a mail is on its way must not switch the button on again.
    if (m_Parts.ButtonSend != nullptr)
        m_Parts.ButtonSend->SetInteractable(!value.empty() && !m_Sending);
}

void GuiFeedbackScreen::OnSendButton()
{
    const std::string text = m_Parts.InputField != nullptr ? m_Parts.InputField->Text() : std::string();
    // One mail per opening, and none for an empty text.
    if (m_Sending || text.empty())
        return;
    m_Sending = true;
    if (m_Parts.ButtonSend != nullptr)
        m_Parts.ButtonSend->SetInteractable(false);
    StartCoroutine(SendFeedback(text));
}

// The text is taken by value because the coroutine outlives the local string of OnSendButton.
Engine::Routine GuiFeedbackScreen::SendFeedback(std::string feedback)
{
    if (m_Parts.SendingCaption != nullptr)
        m_Parts.SendingCaption->SetID(SENDING_TEXT_ID);
    if (m_Parts.SendingInfoGroup != nullptr)
        m_Parts.SendingInfoGroup->SetActive(true);
    const std::string packed = GuiAdsServices::PackFeedback(feedback);
    std::shared_ptr<Plugin::MailClient::Result> mail = Plugin::MailClient::SendFeedback(feedback, packed);
    // The local pointer keeps this mail's result alive for the loop even if a later send replaces
    // m_Mail.
    m_Mail = mail;
    // The limit is in real time but checked only between polls, so the wait can run a little past
    // 5 s.
    const double limit = Engine::Time::RealtimeSinceStartup() + MAIL_TIMEOUT;
    // Polled at least once, so that the sending caption shows also when the mail fails at once.
    do
        co_yield Shared::WaitFor::Seconds(POLL_INTERVAL);
    while (mail->InProgress.load() && Engine::Time::RealtimeSinceStartup() < limit);
    // A mail still running after the limit counts as failed.
    const bool sent = !mail->InProgress.load() && mail->Status.load();
    if (m_Parts.SendingCaption != nullptr)
        m_Parts.SendingCaption->SetID(sent ? SENT_TEXT_ID : FAILED_TEXT_ID);
    co_yield Shared::WaitFor::Seconds(RESULT_SECONDS);
    if (m_Parts.SendingInfoGroup != nullptr)
        m_Parts.SendingInfoGroup->SetActive(false);
    Close();
}

} // namespace Ostrel::Game
