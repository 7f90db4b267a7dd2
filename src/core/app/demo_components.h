#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Starts play as soon as it runs, without a scenario of its own.
class AdvBoot : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("m_isDestroyOnStart", m_isDestroyOnStart); }

private:
    void Start() override;

    bool m_isDestroyOnStart = true;
};

/// Runs the scene that ends the demo: fades it in, and leads back to the title when it is asked to.
class EndProto : public Engine::Component {
public:
    void DescribeActions(Engine::Actions& actions) override;

    void ExitToTitle();
    /// From now on a recentre leads back to the title too.
    void MakeSubscribes();

private:
    void Start() override;
};

/// Gives the sprite renderer on its object, if there is one, the Japanese picture or the one for every other language.
/// The choice is made once.
class DemoSpriteSwitcher : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("m_jpSprite", m_jpSprite)("m_egSprite", m_egSprite); }

private:
    void Start() override;

    std::shared_ptr<Engine::Sprite> m_jpSprite;
    std::shared_ptr<Engine::Sprite> m_egSprite;
};

} // namespace Halvern
