/*
 * Loads and unloads the parts of the player's avatar through one loader for each part, and sets
 * their textures whenever a load is announced. A change with fades is one routine that fades out
 * and unloads the old parts, loads the new ones, announces them and fades them in, and repeats
 * while another request waits. Requests reach it through a single stored id, so a newer one
 * replaces an older one not yet taken up. The loading flag makes faded and direct loads take
 * turns.
 */
#include "characters/avatar/player_avater_resource_controller.h"

#include <algorithm>

#include "data/local_data.h"
#include "engine/assets/assets.h"

namespace Halvern {

ENGINE_DATA_ASSET(DataAvaterSetting);
ENGINE_COMPONENT(PlayerAvaterResourceController);

namespace {

// The number of the character goes in twice: 3 gives "Prefabs/Avaters/3/AvaterSetting3".
constexpr std::string_view FOLDER_SETTING_FORMAT = "Prefabs/Avaters/{0}/AvaterSetting{0}";

bool HasAvater(CharaID id) {
    return id != CharaID::NONE && id != CharaID::UNKNOWN;
}

/// Until each has finished or been stopped.
Engine::Wait WaitForAll(std::vector<RoutineHandle> routines) {
    // An empty list counts as finished, so a change with nothing to fade is not held up.
    return Engine::WaitUntil([routines = std::move(routines)] {
        return std::ranges::none_of(routines, [](const RoutineHandle& routine) { return static_cast<bool>(routine); });
    });
}

} // namespace

void PlayerAvaterResourceController::Start() {
    LocalData::Instance()->OnChangeCharacter().Subscribe(*this, [this](CharaID id) { ChangeCharacterWithFades(id); });
    OnAfterAvaterLoaded().Subscribe(*this, [this] { ApplyTextureSetting(); });
}

Ref<BaseAvaterLoader> PlayerAvaterResourceController::GetLoaderByIndex(AvaterParts part) const {
    // Checks the value before it becomes an array index.
    return Engine::IsNamed(part) ? _avaterLoaders[Engine::ToInt(part)] : nullptr;
}

Ref<BaseAvaterObject> PlayerAvaterResourceController::GetAvaterObjectByIndex(AvaterParts part) const {
    const Ref<BaseAvaterLoader> loader = GetLoaderByIndex(part);
    return loader ? loader->AvaterObject() : nullptr;
}

void PlayerAvaterResourceController::ChangeCharacterWithFades(CharaID id) {
    // Stored before the routine starts, because its loop ends at once when no request is there.
    _fadeNextCharaId = id;
    // The exchange sets the flag and tells whether it was set already, so only the first of
    // several requests starts a routine.
    if (!std::exchange(m_isBusyChangingFade, true)) {
        Engine::StartRoutine(*this, RoutineChangeChacater());
    } else if (!m_isBusyLoading) {
        // Whoever asked waits for one answer, and the change may not load again for a while: it answers after a load
        // only those who asked during it.
        Engine::Guarded([this] { _subjectAfterAvaterLoaded.Emit(); });
    }
}

Routine PlayerAvaterResourceController::RoutineChangeChacater() {
    while (_fadeNextCharaId) {
        co_await WaitForLoad();
        if (_currentSetting) {
            co_await RoutineUnloadFade();
        }
        // The request is taken after the fade out. If 2 was requested and 3 arrives during that
        // fade, only 3 is loaded; one that arrives later waits for the next round of the loop.
        const CharaID id = *std::exchange(_fadeNextCharaId, std::nullopt);
        if (HasAvater(id)) {
            co_await RoutineLoadAvater(id);
        }
        // The textures are applied in answer to this, hence before the new parts fade in.
        Engine::Guarded([this] { _subjectAfterAvaterLoaded.Emit(); });
        co_await RoutineFadeIn();
    }
    // No wait lies between the loop's last check and this line, so a request is either seen by the
    // loop or starts a new routine.
    m_isBusyChangingFade = false;
}

Routine PlayerAvaterResourceController::RoutineUnloadFade() {
    _subjectBeforeUnloadAvater.Emit();
    // From here until the next load is complete, ApplyTextureSetting no longer finds the
    // exceptions of the departing character.
    _currentCharaId = CharaID::NONE;
    std::vector<RoutineHandle> fades;
    for (const Ref<BaseAvaterLoader>& loader : _avaterLoaders) {
        if (const Ref<BaseAvaterObject> part = loader->AvaterObject()) {
            // Each part is destroyed as soon as its own fade ends, without waiting for the other.
            fades.push_back(part->StartFadeOut([loader] { loader->DestroyAvater(); }));
        }
    }
    co_await WaitForAll(std::move(fades));
    // A part whose fade was replaced by another is still there.
    UnloadAvater();
}

Routine PlayerAvaterResourceController::RoutineLoadAvater(CharaID id) {
    // Waits once more, because LoadAvaterComponents may have started a load during the fade out.
    co_await WaitForLoad();
    m_isBusyLoading = true;
    co_await RoutineLoadAvaterSetting(id);
    std::vector<RoutineHandle> loads;
    for (int part = 0; part < AVATER_PART_COUNT; ++part) {
        _avaterLoaders[part]->AvaterTypeMax = _currentSetting ? _currentSetting->MaxTypes[part] : 0;
        loads.push_back(_avaterLoaders[part]->LoadAvater(id));
    }
    co_await WaitForAll(std::move(loads));
    m_isBusyLoading = false;
    // Must be set before the load is announced, since ApplyTextureSetting looks up exceptions by
    // this id.
    _currentCharaId = id;
}

Routine PlayerAvaterResourceController::RoutineLoadAvaterSetting(CharaID id) {
    const std::string address = Format(FOLDER_SETTING_FORMAT, Engine::ToInt(id));
    // Cleared first, so that a missing asset or a failed load leaves no setting rather than the
    // previous character's. Both end in the warning below.
    _currentSetting = nullptr;
    if (Engine::Assets::Exists<DataAvaterSetting>(address)) {
        _currentSetting = (co_await Engine::Assets::Loading<DataAvaterSetting>(address)).value_or(nullptr);
    }
    if (!_currentSetting) {
        Log::Warning("OOPS on Halvern.{0}: Avater Setting of '{1}' does not exist.", TypeName(), id);
    }
}

Routine PlayerAvaterResourceController::RoutineFadeIn() {
    co_await WaitForLoad();
    std::vector<RoutineHandle> fades;
    for (const Ref<BaseAvaterLoader>& loader : _avaterLoaders) {
        if (loader->IsFadeInOnNew && loader->AvaterObject()) {
            fades.push_back(loader->AvaterObject()->StartFadeIn());
        }
    }
    co_await WaitForAll(std::move(fades));
}

Engine::Wait PlayerAvaterResourceController::WaitForLoad() const {
    return Engine::WaitWhile([this] { return m_isBusyLoading; });
}

void PlayerAvaterResourceController::ChangeCharacter(CharaID id) {
    HasAvater(id) ? LoadAvaterComponents(id) : UnloadAvater();
}

void PlayerAvaterResourceController::UnloadAvater() {
    for (const Ref<BaseAvaterLoader>& loader : _avaterLoaders) {
        loader->DestroyAvater();
    }
    // A null setting also tells RoutineChangeChacater that there is nothing to fade out, and so
    // nothing to announce as unloading.
    _currentSetting = nullptr;
}

void PlayerAvaterResourceController::LoadAvaterComponents(CharaID id) {
    if (m_isBusyLoading) {
        // Only reports the overlap: the routine started below still waits in RoutineLoadAvater
        // until the running load is over.
        Log::Error("REALLY OOPS: Avater Load is occured while another avater is loading!");
    }
    Engine::StartRoutine(*this, RoutineLoadAvater(id));
}

void PlayerAvaterResourceController::SetTextureSetting(std::optional<AdvCharaTextureSettings> settings) {
    _currentAvaterSetting = std::move(settings);
    ApplyTextureSetting();
}

void PlayerAvaterResourceController::ApplyTextureSetting() {
    if (!_currentAvaterSetting) {
        SetDefaultSettings();
        return;
    }
    const auto* exception = _currentAvaterSetting->FindExceptionSettings(_currentCharaId);
    // An exception for the current character wins over the general type.
    ChangeBothTextures(exception ? exception->Type : _currentAvaterSetting->CharaTextureType);
}

void PlayerAvaterResourceController::ChangeBothTextures(TextureType type) {
    ChangeTextureType(type, AvaterParts::Body);
    ChangeTextureType(type, AvaterParts::Hand);
}

void PlayerAvaterResourceController::ChangeTextureType(TextureType type, AvaterParts part) {
    if (const Ref<BaseAvaterObject> object = GetAvaterObjectByIndex(part)) {
        object->ChangeTextureType(type);
    }
}

} // namespace Halvern
