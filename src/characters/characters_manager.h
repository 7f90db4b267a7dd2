#pragma once

#include "characters/adv_chara.h"
#include "foundation/singleton_component.h"

namespace Engine {
class Prefab;
}

namespace Halvern {

/// The story characters. It creates them all when it wakes, as its children, and answers which one bears an id.
///
/// It also runs the animation limit: while that is in force only the two who spoke last have focus, and everybody
/// else stands still.
class CharactersManager : public SingletonComponent<CharactersManager> {
public:
    struct Data {
        void Describe(Engine::Fields& fields);

        std::shared_ptr<Engine::Prefab> CharaTemplate;
        CharaID ID = CharaID::BASE;
    };

    void Describe(Engine::Fields& fields) override;

    /// An id of the not-yet-named form finds the character too. Empty when there is none.
    Ref<AdvChara> GetChara(CharaID id) const;
    /// Empty, after an error, without a template that has an `AdvChara`.
    Ref<AdvChara> LoadChara(CharaID id, const std::shared_ptr<Engine::Prefab>& charaTemplate);
    void RemoveChara(CharaID id);
    /// Appends those who are shown.
    void AddActiveCharaToList(std::vector<Ref<AdvChara>>& list) const;

    /// Hides and resets everybody.
    void OnEndSequence();
    /// In the next frame gives those who are shown their defaults and, unless the scenario is exempt, imposes the
    /// limit with these speakers in focus.
    void OnPrepareFistFade(std::vector<CharaID> initialTalkers, bool isMemoryMode);
    /// A voice starts on stage.
    void OnPlayVoice(CharaID chara);

    /// Lifting the limit animates everybody; imposing it freezes everybody where they are.
    void SetAnimationLimitation(bool isLimit);
    bool IsLimitAnimatableChara() const { return m_isLimitAnimatableChara; }
    /// Whether the running scenario has asked to go without the limit.
    bool IsIgnoreAnimationLimit() const { return m_isIgnoreAnimationLimit; }
    void SetIsIgnoreAnimationLimit(bool isIgnored) { m_isIgnoreAnimationLimit = isIgnored; }

    void SetCharaTextures(const AdvCharaTextureSettings& settings) const;
    void SetCharaTextures(AdvCharaTextureData::TextureType type) const;

private:
    static constexpr size_t _FORCUS_CHARA_COUNT = 2;
    static constexpr bool IS_APPLY_ANIMATION_LIMIT = true;

    void InitializeOnAwake() override { LoadCharaAtStart(); }

    void LoadCharaAtStart();
    /// Leaves out those who were destroyed with something they were attached to.
    std::vector<Ref<AdvChara>> LiveCharacters() const;
    void ApplyFirstFadeSettings(const std::vector<CharaID>& initialTalkers, bool isMemoryMode);
    void SetupInitialTalkCharaForcus(const std::vector<CharaID>& initialTalkers);
    /// Frees a place among the recent speakers: the speaker's own, or else the oldest.
    void CheckLastSpeakRecords(CharaID speaker);
    void ApplyOnSpeakForcus(CharaID speaker, AdvChara& chara) const;
    static bool IsCurrentChara(CharaID chara);

    std::vector<Data> m_charaTemplateList;
    std::vector<Ref<AdvChara>> m_characters;
    /// The recent speakers, oldest first.
    std::vector<CharaID> m_lastVoiceCharas;
    Subscription m_firstFade;
    bool m_isLimitAnimatableChara = IS_APPLY_ANIMATION_LIMIT;
    bool m_isIgnoreAnimationLimit = false;
};

} // namespace Halvern
