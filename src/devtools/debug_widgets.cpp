/*
 * Fills in the toggles that stand for a flag or a scenario. A flag's toggle remembers its flag so
 * that it can be refreshed later, while a scenario's toggle takes all it needs from the Info at
 * once. Both colour their label by number.
 */
#include "devtools/debug_widgets.h"

#include "data/game_data.h"

namespace Halvern {
namespace {

constexpr float FULL_SATURATION = 0.7f;
constexpr float INVALID_ALPHA = 0.25f;

/// Each group of numbers has a hue, which pales from the group's first number to its last.
Color GroupColour(int number, int groupSize, float huePerGroup, float palingPerNumber) {
    // Flag 23, in groups of 10, is in group 2: hue 0.142 and saturation 0.7 - 3 * 0.05 = 0.55.
    // Scenario 12034, in groups of 100, is in group 120: hue 120 / 64 = 1.875, which wraps to
    // 0.875.
    const int group = number / groupSize;
    return Color::FromHsv(Engine::Repeat(static_cast<float>(group) * huePerGroup, 1.0f),
                          FULL_SATURATION - palingPerNumber * static_cast<float>(number % groupSize), 1.0f);
}

} // namespace

ENGINE_COMPONENT(SceneSelectToggle);
ENGINE_COMPONENT(DebugMSAASelectToggle);
ENGINE_COMPONENT(DebugResolutionSelectToggle);
ENGINE_COMPONENT(DebugChapterPage);

void SceneSelectToggle::InitForFlag(GameFlags flag) {
    // Stored first, because RefreshForFlag reads it.
    _flagId = flag;
    _label->SetText(Format("{0:00}: {1}", Engine::ToInt(flag), flag));
    _label->SetColor(GroupColour(Engine::ToInt(flag), 10, 0.071f, 0.05f));
    RefreshForFlag();
}

void SceneSelectToggle::RefreshForFlag() const {
    _toggle->SetOn(GameData::Instance()->GetFlag(_flagId));
}

void SceneSelectToggle::InitForScenario(const ScenarioListData::Info& info,
                                        const Ref<Engine::ToggleGroup>& group) const {
    _toggle->SetGroup(group);
    _label->SetText(Format("{0:D5}", info.Index));
    _label->SetColor(
        GroupColour(info.Index, 100, 1.0f / 64.0f, 0.004f).WithAlpha(info.IsValid() ? 1.0f : INVALID_ALPHA));
    ToggleInterractable(info.IsValid());
}

} // namespace Halvern
