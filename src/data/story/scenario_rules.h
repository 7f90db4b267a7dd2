#pragma once

#include <vector>

#include "engine/assets/data_asset.h"

namespace Halvern {

/// The scenarios during which the in-game menu cannot be opened.
class DisableMainMenuSequence : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override { fields("sequenceIds", sequenceIds); }

    bool Contains(int sequenceId) const;

    std::vector<int> sequenceIds;
};

/// Pairs of related scenarios, for writers' tools. The game goes by the scenario list instead.
class Entity_ScenarioRelatedData : public Engine::DataAsset {
public:
    struct Param {
        void Describe(Engine::Fields& fields) { fields("Sqid", Sqid)("Related", Related)("Skippable", Skippable); }

        int Sqid = 0;
        int Related = 0;
        bool Skippable = false;
    };

    void Describe(Engine::Fields& fields) override { fields("param", param); }

    std::vector<Param> param;
};

} // namespace Halvern
