#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The loading indicator, which hangs itself under the main camera. It appears when the application has been busy for
/// a while, and then keeps it busy a little longer itself, so that it never just flickers.
class LoadingObject : public Engine::Component {
public:
    using Picture = std::shared_ptr<Engine::Sprite>;

    void Describe(Engine::Fields& fields) override;

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);
    /// Holds the application busy for the minimum showing time.
    void EmitBusy();

    void RefreshSprite();
    /// The picture of the chapter that holds the scenario, or else the default one.
    Picture FindSpecificLoadingSprite(int scenarioId) const;
    /// The default picture when the list is empty.
    Picture GetRandomLoadingSprite() const;

private:
    void Start() override;

    void OnToggleBusy(bool isBusy);
    void Show();

    Ref<Engine::Animator> _animator;
    Ref<Engine::Renderer> _renderer;
    /// Shows the picture.
    Ref<Engine::SpriteRenderer> _specificRenderer;
    /// Whether the picture is that of the chapter being loaded, rather than a random one.
    bool _specificMode = false;
    float _delayToShow = 0.5f;
    float _minimumShowingTime = 0.5f;
    Picture _defaultSprite;
    std::vector<Picture> _randomSpriteList;

    bool _isVisible = false;
    Subscription m_delay;
};

} // namespace Halvern
