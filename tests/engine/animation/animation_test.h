/*
 * Gives the animation tests a component with fields that curves can drive and a method that events
 * can call, recording both kinds of use for the tests to check.
 */
#pragma once

#include "engine/scene/component.h"
#include "support/world_test.h"

namespace Testing {

/// Something to animate and to call.
class Dial : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("level", level)("tint", tint)("lit", lit); }
    void DescribeActions(Engine::Actions& actions) override { actions("Note", &Dial::Note); }
    void OnFieldsAnimated() override { ++changes; }

    void Note(int id) { notes.push_back(id); }

    // Not 0, so a test can tell a level that was never written from one set to 0.
    float level = 7.0f;
    Engine::Color tint = Engine::Colors::WHITE;
    bool lit = false;
    int changes = 0;
    std::vector<int> notes;
};

} // namespace Testing
