#include "title/main_title_manager.h"

#include "core/app/fade_manager.h"

namespace Halvern {
namespace {

constexpr float FADE_IN_SECONDS = 0.5f;

} // namespace

ENGINE_COMPONENT(MainTitleManager);

void MainTitleManager::Start() {
    FadeManager::Instance()->sceneFader->StartFade(ColorDefine::Black, ColorDefine::TransparentBlack, FADE_IN_SECONDS,
                                                   true);
}

} // namespace Halvern
