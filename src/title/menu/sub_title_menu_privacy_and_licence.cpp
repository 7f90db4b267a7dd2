/*
 * Shows two links on phones and opens what they point to. Update hides the links while the
 * platform reports an open title sub-menu, a flag that TitleMenuController writes, and rewrites
 * their captions when they return. Both links end in OpenPage, which chooses between a local
 * notice, a web page and the error dialog; while that dialog is up, isDialog makes OpenPage ignore
 * further clicks.
 */
#include "title/menu/sub_title_menu_privacy_and_licence.h"

#include "core/platform/phone/vr_platform_none.h"
#include "data/game_data.h"
#include "data/localize/localize_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {
namespace {

// How long the links stay blocked after the dialog has been told to hide.
constexpr float DIALOG_CLOSING_SECONDS = 0.2f;

} // namespace

ENGINE_COMPONENT(SubTitleMenuPrivacyAndLicence);

bool SubTitleMenuPrivacyAndLicence::IsNetworkConnect() {
    return Engine::Application::IsNetworkReachable();
}

void SubTitleMenuPrivacyAndLicence::Describe(Engine::Fields& fields) {
    fields("dummyButton", dummyButton)("animator", animator)("dialogText", dialogText);
    fields("licenceText", licenceText)("privacyText", privacyText)("canvasGroup", canvasGroup);
    fields("m_licenceUrl", m_licenceUrl)("m_privacyUrl", m_privacyUrl)("m_privacyUrlJapanese", m_privacyUrlJapanese);
}

void SubTitleMenuPrivacyAndLicence::DescribeActions(Engine::Actions& actions) {
    actions("OnLicence", &SubTitleMenuPrivacyAndLicence::OnLicence);
    actions("OnPrivacy", &SubTitleMenuPrivacyAndLicence::OnPrivacy);
    actions("OnPoiterUp", &SubTitleMenuPrivacyAndLicence::OnPoiterUp);
}

void SubTitleMenuPrivacyAndLicence::Awake() {
    // Other platforms switch the whole object off here, so the captions are written on phones
    // only.
    GameDefine::IsMobile() ? WriteCaptions() : Object().SetActive(false);
}

void SubTitleMenuPrivacyAndLicence::Update() {
    const Ref<VRPlatformNone> platform = VRPlatformNone::Current();
    const bool isShown = !platform || !platform->IsOpeningTitleSubMenu;
    // The canvas group's raycast setting doubles as the memory of whether the links are shown, so
    // the rest runs only on a change. It must therefore be set together with the alpha.
    if (isShown == canvasGroup->BlocksRaycasts()) {
        return;
    }
    canvasGroup->SetAlpha(isShown ? 1 : 0);
    canvasGroup->SetBlocksRaycasts(isShown);
    if (isShown) {
        // The language may have changed meanwhile.
        WriteCaptions();
    }
}

void SubTitleMenuPrivacyAndLicence::WriteCaptions() const {
    licenceText->SetText(LocalizeManager::Instance()->GetLocalizeString("Title.Copyrights"));
    privacyText->SetText(LocalizeManager::Instance()->GetLocalizeString("Title.PrivacyPolicy"));
}

void SubTitleMenuPrivacyAndLicence::OnPrivacy() {
    // The language is read at the click, so a change made in the language sub-menu counts from the
    // next click on.
    OpenPage(GameData::ConfiguredLanguage() == Languages::Japanese ? m_privacyUrlJapanese : m_privacyUrl);
}

void SubTitleMenuPrivacyAndLicence::OnPoiterUp() {
    MainMenuManager::Instance()->PlaySeSelect();
    // Moves the selection to the dummy button, so that the link just touched does not stay
    // selected.
    MenuPlatform::Select(dummyButton);
}

void SubTitleMenuPrivacyAndLicence::OpenPage(const std::string& url) {
    if (isDialog) {
        return;
    }
    // Tested before the network, so that a local notice opens offline too.
    if (!Engine::Application::IsWebAddress(url)) {
        // It lies beside the program, and needs no network.
        Engine::Application::OpenNotice(url);
    } else if (IsNetworkConnect()) {
        Engine::Application::OpenUrl(url);
    } else {
        StartRoutine(*this, DisplayErrorDialog());
    }
}

Task<> SubTitleMenuPrivacyAndLicence::DisplayErrorDialog() {
    isDialog = true;
    dialogText->SetText(LocalizeManager::Instance()->GetLocalizeString("Alert.FailedConnect"));
    animator->SetBool("Visible", true);
    // The touch that clicked the link is still counted in this frame.
    co_await Engine::NextFrame();
    co_await Engine::WaitUntil(
        [] { return Engine::Input::TouchCount() > 0 || Engine::Input::GetKeyDown(Engine::KeyCode::Mouse0); });
    animator->SetBool("Visible", false);
    MainMenuManager::Instance()->PlaySeSelect();
    // isDialog stays set while the dialog closes, so a click on a link during that time opens
    // nothing.
    co_await Engine::WaitSeconds(DIALOG_CLOSING_SECONDS);
    isDialog = false;
}

} // namespace Halvern
