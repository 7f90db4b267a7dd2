#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class Label;
} // namespace Engine

namespace Halvern {

/// The title's two links, on phones only: the licences and the privacy policy. They give way to any sub-menu. Each
/// opens a web page, or one of the notices that came with the game; for a web page without a network it shows an error
/// dialog instead, until the next touch.
class SubTitleMenuPrivacyAndLicence : public Engine::Component {
public:
    static bool IsNetworkConnect();

    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    void OnLicence() { OpenPage(m_licenceUrl); }
    void OnPrivacy();
    /// As the finger leaves either link.
    void OnPoiterUp();
    Task<> DisplayErrorDialog();

private:
    void Awake() override;
    void Update() override;

    void WriteCaptions() const;
    void OpenPage(const std::string& url);

    Ref<Engine::Button> dummyButton;
    /// The dialog's, with a bool "Visible".
    Ref<Engine::Animator> animator;
    Ref<Engine::Label> dialogText;
    Ref<Engine::Label> licenceText;
    Ref<Engine::Label> privacyText;
    Ref<Engine::CanvasGroup> canvasGroup;
    /// Each a web address, or the file name of a notice that came with the game.
    std::string m_licenceUrl;
    std::string m_privacyUrl;
    std::string m_privacyUrlJapanese;

    bool isDialog = false;
};

} // namespace Halvern
