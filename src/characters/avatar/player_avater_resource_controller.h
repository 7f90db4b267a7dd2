#pragma once

#include <array>
#include <optional>

#include "characters/avatar/avater_defines.h"
#include "characters/avatar/avater_loader.h"
#include "engine/assets/data_asset.h"

namespace Halvern {

/// What there is to load of one character's avatar.
class DataAvaterSetting : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override { fields("MaxTypes", MaxTypes); }

    /// The number of variants of each part.
    std::array<int, AVATER_PART_COUNT> MaxTypes{1, 1};
};

/// Keeps the avatar's parts those of the character whom the player plays, and their textures those that the background
/// asks for. It lives on the avatar's rig.
///
/// `NONE` and `UNKNOWN` have no avatar; nor, after a warning, has a character without a setting asset.
class PlayerAvaterResourceController : public Engine::Component {
public:
    using TextureType = AdvCharaTextureData::TextureType;

    void Describe(Engine::Fields& fields) override { fields("_avaterLoaders", _avaterLoaders); }

    /// All are empty when there is no such part.
    Ref<BaseAvaterLoader> GetLoaderByIndex(AvaterParts part) const;
    Ref<BaseAvaterObject> GetAvaterObjectByIndex(AvaterParts part) const;
    Ref<AvaterBodyLoader> BodyLoader() const { return GetLoaderByIndex(AvaterParts::Body).As<AvaterBodyLoader>(); }
    Ref<AvaterHandLoader> HandLoader() const { return GetLoaderByIndex(AvaterParts::Hand).As<AvaterHandLoader>(); }
    Ref<AvaterBodyObject> BodyObject() const {
        return GetAvaterObjectByIndex(AvaterParts::Body).As<AvaterBodyObject>();
    }
    Ref<AvaterHandObject> HandObject() const {
        return GetAvaterObjectByIndex(AvaterParts::Hand).As<AvaterHandObject>();
    }
    bool HasBody() const { return GetAvaterObjectByIndex(AvaterParts::Body) != nullptr; }
    bool HasHand() const { return GetAvaterObjectByIndex(AvaterParts::Hand) != nullptr; }

    bool IsBusyLoading() const { return m_isBusyLoading; }
    bool IsBusyChangingFade() const { return m_isBusyChangingFade; }
    Stream<> OnBeforeUnloadAvater() const { return _subjectBeforeUnloadAvater; }
    /// Follows every call of `ChangeCharacterWithFades`, possibly inside it, and comes after each load of a change,
    /// before its fade in. A call made while a change runs outside its load is answered inside the call.
    Stream<> OnAfterAvaterLoaded() const { return _subjectAfterAvaterLoaded; }

    /// Fades the old parts out, loads the new ones and fades them in. Of the requests made meanwhile, the last is
    /// served, by a change that goes on until it has loaded the latest one.
    void ChangeCharacterWithFades(CharaID id);
    /// These three neither fade nor announce anything.
    void ChangeCharacter(CharaID id);
    void UnloadAvater();
    void LoadAvaterComponents(CharaID id);

    /// Also holds for the avatars loaded later.
    void SetTextureSetting(std::optional<AdvCharaTextureSettings> settings);
    void ApplyTextureSetting();
    /// Of the part's selected variant.
    void ChangeTextureType(TextureType type, AvaterParts part);
    void SetDefaultSettings() { ChangeBothTextures(TextureType::Normal); }

private:
    void Start() override;

    Routine RoutineChangeChacater();
    Routine RoutineUnloadFade();
    Routine RoutineLoadAvater(CharaID id);
    Routine RoutineLoadAvaterSetting(CharaID id);
    Routine RoutineFadeIn();
    Engine::Wait WaitForLoad() const;
    void ChangeBothTextures(TextureType type);

    std::array<Ref<BaseAvaterLoader>, AVATER_PART_COUNT> _avaterLoaders;

    std::shared_ptr<DataAvaterSetting> _currentSetting;
    CharaID _currentCharaId = CharaID::NONE;
    /// A request that has not been taken up yet.
    std::optional<CharaID> _fadeNextCharaId;
    std::optional<AdvCharaTextureSettings> _currentAvaterSetting;
    bool m_isBusyLoading = false;
    bool m_isBusyChangingFade = false;
    Subject<> _subjectBeforeUnloadAvater;
    Subject<> _subjectAfterAvaterLoaded;
};

} // namespace Halvern
