#pragma once

#include "core/input/platform_input_module.h"
#include "data/game_data.h"
#include "engine/platform/application_state.h"
#include "foundation/assets/addressable_preparer.h"
#include "support/world_test.h"

namespace Testing {

/// An engine with a data folder of its own, in which a test can start the data managers without the rest of the game.
class DataTest : public WorldTest {
protected:
    DataTest() { Engine::Service<Engine::ApplicationState>().dataFolder = m_dataFolder.Path(); }

    /// Runs the start-up preload to its end.
    void Preload() {
        const Engine::RoutineHandle preload =
            Engine::StartRoutine(m_owner, Halvern::AddressablePreparer::PrepareAsync());
        while (preload) {
            Step();
        }
    }

    /// Preloads, and starts the device module, the pump and the data managers. `otherObjects` share their scene.
    void StartManagers(const std::string& otherObjects = "") {
        if (!Halvern::AddressablePreparer::IsCompleted()) {
            Preload();
        }
        if (!Halvern::PlatformInputModule::HasInstance()) {
            LoadScene("- {name: Device, components: {PlatformInputModule: {}, GameLogic: {}}}", "Device");
        }
        LoadScene("- {prefab: Prefabs/DataManagers}\n" + otherObjects, "Managers");
        Step();
    }

    /// As a new run of the game would, on the same data folder.
    void RestartManagers() {
        Engine::Scenes::UnloadAsync("Managers");
        Step(2);
        StartManagers();
    }

    static Halvern::GameData& Data() { return *Halvern::GameData::Instance(); }

    TemporaryFolder m_dataFolder;
};

} // namespace Testing
