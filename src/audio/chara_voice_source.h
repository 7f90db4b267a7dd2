#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/definitions/game_define.h"
#include "engine/audio/cue_source.h"

namespace Halvern {

class AdvChara;

/// The one placed source of voices, in the permanent scene. A setup says who speaks and from where; `Play` then sounds
/// the cue there, shaped by the speaker's adaptive control, and moves the speaker's lips until it ends.
class CharaVoiceSource : public Engine::Component {
public:
    static std::string_view GetAdaptiveControlName(CharaID charaID, bool isMemory);

    void Describe(Engine::Fields& fields) override;

    /// Follows the head of that character on stage.
    void SetupChara(CharaID charaID, bool isMemory);
    /// Stands where `target` is now, and sounds remembered.
    void SetupToFlashback(CharaID charaID, Ref<GameObject> target);
    /// Follows `targetLocator`, and keeps the adaptive control.
    void SetupToLocator(CharaID charaID, Ref<GameObject> targetLocator);
    /// Attaches the adaptive control of memories, or leaves none attached.
    void SetMemoryMode(bool isMemoryMode);
    bool Is2DMode() const { return m_is2DMode; }

    void Play(std::string_view cueName, bool isLipsync, float volume);
    void StopVoice();
    bool IsPlaying() const { return m_audioSource->IsPlaying(); }

private:
    void Update() override;
    void LateUpdate() override { FollowTarget(); }

    void FollowTarget();
    void SetupVoiceAdaptiveControl(std::string_view name);
    void StartLipSync(std::string_view cueName);
    void ResetLipSync();

    Ref<Engine::CueSource> m_audioSource;
    CharaID m_charaID = CharaID::EDRAVINE;
    /// The blend shapes of a face that lip sync drives.
    std::vector<int> m_mouthMorphIndex;

    Ref<GameObject> m_target;
    /// The character whose lips are moving.
    Ref<AdvChara> m_lipSyncChara;
    std::string m_previousAdaptiveControl;
    bool m_is2DMode = false;
};

} // namespace Halvern
