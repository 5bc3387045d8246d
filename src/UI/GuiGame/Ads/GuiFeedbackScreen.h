#pragma once

#include "Plugins/Mail/MailClient.h"
#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{
class Button;
class GameObject;
class InputField;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;

// The player writes a free text to the makers. Sending packs the player's state (the save root
// also hands it with the text to the cloud when signed in) and mails the text with the device and
// the packed state on a thread of its own; the screen shows "sending", waits at most
// MAIL_TIMEOUT seconds for the mail, shows success or failure for RESULT_SECONDS and closes. The
// send button works only while the text is not empty.
class GuiFeedbackScreen : public GuiScreen
{
public:
    static constexpr int32_t SENDING_TEXT_ID = 20210004;
    static constexpr int32_t SENT_TEXT_ID = 20210005;
    static constexpr int32_t FAILED_TEXT_ID = 20210006;
    static constexpr float MAIL_TIMEOUT = 5.0f;
    static constexpr float POLL_INTERVAL = 0.1f;
    static constexpr float RESULT_SECONDS = 1.0f;

    struct Parts
    {
        Engine::Button* CloseButton = nullptr;
        Engine::InputField* InputField = nullptr;
        GuiButton* ButtonSend = nullptr;
        Engine::GameObject* SendingInfoGroup = nullptr;
        Shared::LocalizedText* SendingCaption = nullptr;
    };

    GuiFeedbackScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    void OnPreopen() override;
    void OnClosed() override;

    void OnSendButton();
    void OnInputValueChanged(const std::string& value);
    // The sending routine: pack, mail, wait, show the result, close.
    Engine::Routine SendFeedback(std::string feedback);

    bool IsSending() const { return m_Sending; }
    // The mail of the last send (nullptr before the first).
    const std::shared_ptr<Plugin::MailClient::Result>& LastMail() const { return m_Mail; }

private:
    Parts m_Parts;
    ClickBinding m_OnClose;
    int32_t m_SendHandle = 0;
    int32_t m_InputHandle = 0;
    bool m_Sending = false;
    std::shared_ptr<Plugin::MailClient::Result> m_Mail;
};

} // namespace Ostrel::Game
