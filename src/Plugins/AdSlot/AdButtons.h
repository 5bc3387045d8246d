#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Ostrel::Game
{

// The logic of the button every rewarded-ad offer uses: it asks the ads manager five times a
// second whether an ad can be shown and shows either its own caption (an ad is ready) or a status
// caption (no ad available; an ad not ready yet), interactable only when an ad can be shown. The
// button widget applies Caption() and Interactable() whenever CaptionVersion() changes.
class AdsButtonState
{
public:
    static constexpr float CHECK_TIME = 0.2f;
    static constexpr int32_t NO_AD_TEXT_ID = 30001000;
    static constexpr int32_t NOT_READY_TEXT_ID = 30001010;

    // A caption: a text id when above 0, else the literal text.
    struct Caption
    {
        int32_t TextID = -1;
        std::string Text;

        friend bool operator==(const Caption&, const Caption&) = default;
    };

    // The ads manager's two tests by default.
    AdsButtonState();
    AdsButtonState(std::function<bool()> isAvailable, std::function<bool()> isReady);

    // When the button is made: the template's caption (its text id; its text when the id is 0 or
    // less), unless a caller set one already.
    void TakeTemplateCaption(int32_t textID, const std::string& text);
    void EnableAdsChecking() { m_Timer = 0.0f; }
    // Polling stops; caption and state stay as they are.
    void DisableAdsChecking() { m_Timer = -1.0f; }
    // The own caption as a literal: shown at once when an ad is ready, else the next frame checks
    // again (which also restarts stopped polling).
    void SetText(const std::string& text);
    // The own caption as a text id: shown at once when an ad is ready.
    void SetText(int32_t textID);
    // Shows the own caption.
    void SetOriginalText();
    // Every frame.
    void Update(float deltaTime);

    bool AdsReady() const { return m_AdsReady; }
    bool Interactable() const { return m_Interactable; }
    const Caption& ShownCaption() const { return m_Shown; }
    // Changes whenever another caption is to be shown (0: none yet).
    uint64_t CaptionVersion() const { return m_Version; }
    bool TextSet() const { return m_TextSet; }
    float Timer() const { return m_Timer; }

private:
    void Show(Caption caption);

    std::function<bool()> m_IsAvailable;
    std::function<bool()> m_IsReady;
    std::string m_TextString;
    int32_t m_TextId = -1;
    bool m_TextSet = false;
    float m_Timer = 0.0f;
    bool m_AdsReady = false;
    bool m_Interactable = false;
    Caption m_Shown;
    uint64_t m_Version = 0;
};

// The logic of the widget that swaps an ad icon and caption for the ads-removed ones once the
// player has bought ad removal; nothing is changed back.
class AdIconReplacerState
{
public:
    static constexpr int32_t ADS_REMOVED_TEXT_ID = 20100405;

    // True when the icon must become the ads-removed icon and each text ADS_REMOVED_TEXT_ID now.
    bool UpdateStatus(bool adsRemoved);
    bool Status() const { return m_Status; }

private:
    bool m_Status = false;
};

} // namespace Ostrel::Game
