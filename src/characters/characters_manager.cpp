/*
 * Keeps the characters created from templates and decides which of them have focus while the
 * animation limit is on. The list can hold empty references, so loops go through LiveCharacters
 * and lookups skip them. A sequence starts with OnPrepareFistFade, whose settings apply a frame
 * later, goes on with OnPlayVoice for each line spoken, and is undone by OnEndSequence. The latest
 * speakers are kept in order of speech, and a character who drops out of that record loses focus.
 */
#include "characters/characters_manager.h"

#include <algorithm>

#include "data/local_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/prefab.h"

namespace Halvern {
ENGINE_COMPONENT(CharactersManager);

void CharactersManager::Data::Describe(Engine::Fields& fields) {
    fields("CharaTemplate", CharaTemplate)("ID", ID);
}

void CharactersManager::Describe(Engine::Fields& fields) {
    fields("m_charaTemplateList", m_charaTemplateList);
}

Ref<AdvChara> CharactersManager::GetChara(CharaID id) const {
    const auto found = std::ranges::find_if(
        m_characters,
        [named = GameDefine::NamedCharaID(id)](const Ref<AdvChara>& chara) { return chara && chara->ID() == named; });
    return found != m_characters.end() ? *found : nullptr;
}

void CharactersManager::LoadCharaAtStart() {
    for (const Data& data : m_charaTemplateList) {
        LoadChara(data.ID, data.CharaTemplate);
    }
}

Ref<AdvChara> CharactersManager::LoadChara(CharaID id, const std::shared_ptr<Engine::Prefab>& charaTemplate) {
    // Both checks come before the instantiation, so a bad template leaves no stray object behind.
    if (!charaTemplate || !charaTemplate->Root().GetComponent<AdvChara>()) {
        Log::Error("Character prefab is null. ID = {0}", id);
        return nullptr;
    }
    const Ref<AdvChara> chara = charaTemplate->Instantiate(Object())->GetComponent<AdvChara>();
    // The character enters the list only after its setup, as GetChara compares the id.
    chara->Setup(id);
    return m_characters.emplace_back(chara);
}

void CharactersManager::RemoveChara(CharaID id) {
    if (const Ref<AdvChara> chara = GetChara(id)) {
        // `chara` is a copy of the reference, not an alias into the list, so it outlasts the erase
        // and can still be destroyed below.
        std::erase(m_characters, chara);
        chara->DestroyChara();
        Engine::Assets::UnloadUnused();
    }
}

std::vector<Ref<AdvChara>> CharactersManager::LiveCharacters() const {
    // Works on a copy, so a loop over the result stays valid even if a character's reaction
    // changes m_characters.
    std::vector<Ref<AdvChara>> live = m_characters;
    std::erase(live, nullptr);
    return live;
}

void CharactersManager::AddActiveCharaToList(std::vector<Ref<AdvChara>>& list) const {
    // The result follows the order of the templates, and leaves out characters loaded under an id
    // that no template has.
    for (const Data& data : m_charaTemplateList) {
        if (const Ref<AdvChara> chara = GetChara(data.ID); chara && chara->IsActive()) {
            list.push_back(chara);
        }
    }
}

void CharactersManager::OnEndSequence() {
    // A first fade still pending would otherwise switch the limit on again a frame after this
    // reset.
    m_firstFade.Dispose();
    m_isLimitAnimatableChara = IS_APPLY_ANIMATION_LIMIT;
    m_isIgnoreAnimationLimit = false;
    for (const Ref<AdvChara>& chara : LiveCharacters()) {
        chara->OnEndSequence();
    }
    m_lastVoiceCharas.clear();
}

void CharactersManager::SetAnimationLimitation(bool isLimit) {
    m_isLimitAnimatableChara = isLimit;
    for (const Ref<AdvChara>& chara : LiveCharacters()) {
        chara->SetForcus(!isLimit);
    }
}

void CharactersManager::OnPrepareFistFade(std::vector<CharaID> initialTalkers, bool isMemoryMode) {
    // The talkers are moved into the lambda, because it runs after this call has returned.
    m_firstFade = Engine::AfterFrames(*this, 1, [this, talkers = std::move(initialTalkers), isMemoryMode] {
        ApplyFirstFadeSettings(talkers, isMemoryMode);
    });
}

void CharactersManager::ApplyFirstFadeSettings(const std::vector<CharaID>& initialTalkers, bool isMemoryMode) {
    for (const Ref<AdvChara>& chara : LiveCharacters()) {
        chara->ApplySafetySettings();
    }
    if (!m_isIgnoreAnimationLimit && !isMemoryMode) {
        // Takes the focus from everyone before the first talkers get OnPlayVoice. In the reverse
        // order they would lose it again.
        SetAnimationLimitation(true);
        SetupInitialTalkCharaForcus(initialTalkers);
    }
}

void CharactersManager::SetupInitialTalkCharaForcus(const std::vector<CharaID>& initialTalkers) {
    m_lastVoiceCharas.clear();
    for (const CharaID talker : initialTalkers) {
        if (const Ref<AdvChara> chara = GetChara(GameDefine::SpeakerOnStage(talker))) {
            chara->OnPlayVoice();
            CheckLastSpeakRecords(chara->ID());
            m_lastVoiceCharas.push_back(chara->ID());
        }
    }
}

void CharactersManager::OnPlayVoice(CharaID chara) {
    const CharaID speaker = GameDefine::SpeakerOnStage(chara);
    // The player's own character takes no place in the record and costs no other its focus.
    if (!m_isLimitAnimatableChara || IsCurrentChara(speaker)) {
        return;
    }
    // Room is made before the loop, so that the speaker dropped from the record loses focus in
    // this same call. The new speaker is added last and is handled in the loop by id.
    CheckLastSpeakRecords(speaker);
    for (const Ref<AdvChara>& other : LiveCharacters()) {
        ApplyOnSpeakForcus(speaker, *other);
    }
    m_lastVoiceCharas.push_back(speaker);
}

void CharactersManager::CheckLastSpeakRecords(CharaID speaker) {
    // Removing the speaker first means that one who speaks again pushes nobody out. If two were
    // kept, A, B followed by C would leave B, C, while A, B followed by A would leave B, A.
    std::erase(m_lastVoiceCharas, speaker);
    if (m_lastVoiceCharas.size() == _FORCUS_CHARA_COUNT) {
        m_lastVoiceCharas.erase(m_lastVoiceCharas.begin());
    }
}

void CharactersManager::ApplyOnSpeakForcus(CharaID speaker, AdvChara& chara) const {
    if (chara.ID() == speaker) {
        chara.OnPlayVoice();
    } else if (std::ranges::count(m_lastVoiceCharas, chara.ID()) == 0) {
        chara.OnNonForccus();
    }
}

bool CharactersManager::IsCurrentChara(CharaID chara) {
    // BASE stands for the player's character here, whichever that is at the moment.
    return chara == CharaID::BASE || chara == LocalData::Instance()->CurrentCharaID();
}

void CharactersManager::SetCharaTextures(const AdvCharaTextureSettings& settings) const {
    for (const Ref<AdvChara>& chara : LiveCharacters()) {
        const AdvCharaTextureSettings::UniqueSetting* exception = settings.FindExceptionSettings(chara->ID());
        chara->Model()->SetTexture(exception ? exception->Type : settings.CharaTextureType);
    }
}

void CharactersManager::SetCharaTextures(AdvCharaTextureData::TextureType type) const {
    // With an empty list of exceptions every live character gets the same type.
    SetCharaTextures({type, {}});
}

} // namespace Halvern
