#pragma once

#include <string>

#include "core/platform/progress_bar_sprite_set.h"
#include "engine/text/world_label.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The warning for a player who has left the play area: two texts and a bar in front of the head, and a tint over the
/// screen where there is a fade manager. It starts hidden.
class PlayAreaWarnObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetTitle(std::string title) { _textTitle->SetText(std::move(title)); }
    void SetDesp(std::string description) { _textDespriction->SetText(std::move(description)); }
    void SetAndShowStrings(std::string title, std::string description);
    /// Hiding hides the bar too; showing does not show it.
    void SetVisible(bool isVisible);
    void SetProgressVisible(bool isVisible) { _progress->SetVisible(isVisible); }
    void SetProgressValue(float value) { _progress->SetValue(value); }
    /// Stands where the head looks, but never far above or below the horizon.
    void SetPositionToMainCamera();

private:
    void Start() override { SetVisible(false); }

    Ref<Engine::WorldLabel> _textTitle;
    Ref<Engine::WorldLabel> _textDespriction;
    Ref<ProgressBarSpriteSet> _progress;
    Color _warnFadeColor;
};

} // namespace Halvern
