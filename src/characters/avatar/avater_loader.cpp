/*
 * Loads the variants of an avatar part in a coroutine, keeps them in a map by variant number, and
 * cross-fades when another is chosen. The busy flag lets one load run at a time, and each load
 * destroys the earlier parts before it makes its own.
 */
#include "characters/avatar/avater_loader.h"

#include "engine/assets/assets.h"

namespace Halvern {

ENGINE_COMPONENT(AvaterBodyLoader);
ENGINE_COMPONENT(AvaterHandLoader);

RoutineHandle BaseAvaterLoader::LoadAvater(CharaID id) {
    if (id == CharaID::NONE) {
        DestroyAvater();
        return {};
    }
    return Engine::StartRoutine(*this, RoutineLoadAvater(id));
}

Routine BaseAvaterLoader::RoutineLoadAvater(CharaID id) {
    co_await Engine::WaitWhile([this] { return m_isBusy; });
    // Set without a suspension after the wait, so that of two waiting loads only one gets through.
    m_isBusy = true;
    DestroyAvater();
    for (int type = 0; type < AvaterTypeMax; ++type) {
        // For id 7 and variant 1 the hand loader gives "Prefabs/Avaters/7/Hand7Type1". The body's
        // format has no place for the variant.
        const std::string address = Format(LoadFolderFormat(), Engine::ToInt(id), type);
        std::shared_ptr<Engine::Prefab> prefab;
        if (Engine::Assets::Exists<Engine::Prefab>(address)) {
            prefab = (co_await Engine::Assets::Loading<Engine::Prefab>(address)).value_or(nullptr);
        }
        if (prefab && prefab->Root().GetComponent<BaseAvaterObject>()) {
            // Keyed by variant, so a gap shifts nothing: if 1 is missing, 2 is still found under
            // 2.
            _loadedAvaters[type] = Instantiate(*prefab);
        } else {
            Log::Warning("OOPS on Halvern.{0}: Avater '{1}' does not exist.", TypeName(), id);
        }
    }
    // Only selects the variant. Nothing is faded in here.
    _currentAvaterObject = FindVariant(InitialFadeInIndex);
    if (IsLoaded() && !_currentAvaterObject) {
        Log::Error("OOPS on Halvern.{0}: Avater type {1} is not loaded.", TypeName(), InitialFadeInIndex);
    }
    m_isBusy = false;
}

Ref<BaseAvaterObject> BaseAvaterLoader::Instantiate(const Engine::Prefab& prefab) const {
    // Made outside the avatar, where it wakes even if the avatar is hidden.
    const Ref<GameObject> part = prefab.Instantiate();
    part->SetParent(Object(), false);
    return part->GetComponent<BaseAvaterObject>();
}

void BaseAvaterLoader::DestroyAvater() {
    for (const auto& [type, part] : _loadedAvaters) {
        if (part) {
            part->Object().Destroy();
        }
    }
    _loadedAvaters.clear();
    _currentAvaterObject = nullptr;
}

void BaseAvaterLoader::ChangeCurrentAvaterType(int type) {
    const Ref<BaseAvaterObject> next = FindVariant(type);
    if (!next) {
        Log::Error("OOPS on Halvern.{0}: Avater type {1} is not loaded.", TypeName(), type);
        return;
    }
    // Choosing the selected variant again skips the fade out, and the fade in below replaces one
    // that may still be running.
    if (_currentAvaterObject && _currentAvaterObject != next) {
        _currentAvaterObject->StartFadeOut();
    }
    _currentAvaterObject = next;
    next->StartFadeIn();
}

Ref<BaseAvaterObject> BaseAvaterLoader::FindVariant(int type) const {
    const auto entry = _loadedAvaters.find(type);
    return entry == _loadedAvaters.end() ? nullptr : entry->second;
}

} // namespace Halvern
