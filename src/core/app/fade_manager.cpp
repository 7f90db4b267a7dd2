#include "core/app/fade_manager.h"

#include "foundation/color_define.h"

namespace Halvern {
namespace {

constexpr float FLASH_SECONDS = 0.2f;
constexpr float UNSEEN_ALPHA = 0.1f;

} // namespace

ENGINE_COMPONENT(FadeManager);

void FadeManager::Describe(Engine::Fields& fields) {
    fields("sceneFader", sceneFader)("menuFader", menuFader)("importantFader", importantFader);
}

void FadeManager::FlashFade() {
    // Behind the scene fader's cover the jump is not seen, and a flash from black over a light cover would show grey.
    const bool isViewCovered = sceneFader->Coverage() >= 1 - UNSEEN_ALPHA;
    if (!menuFader->IsFading() && !isViewCovered) {
        const Color target = menuFader->EndColour();
        menuFader->StartFade(ColorDefine::Black, target, FLASH_SECONDS, target.a <= UNSEEN_ALPHA, {});
    }
}

} // namespace Halvern
