#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/bgm_player.h"
#include "audio/se_player.h"
#include "audio/voice_player.h"
#include "data/definitions/scene_define.h"
#include "foundation/singleton_component.h"

namespace Halvern {

/// The game's one audio manager, in the permanent scene. It owns the players of music, effects and voices, cuts the
/// sound when play starts or ends, and puts the bus into the room of each scene that becomes active.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    /// These throw while there is no manager.
    static BgmPlayer& Bgm() { return Instance()->m_bgmPlayer.value(); }
    static SePlayer& SE() { return Instance()->m_sePlayer.value(); }
    static VoicePlayer& Voice() { return Instance()->m_voicePlayer.value(); }

    void Describe(Engine::Fields& fields) override;

    bool IsLoading() const;
    /// Stops both kinds of music and, during play, `seSource` (by default the player's source of effects).
    void StopAll(BgmPlayer::StopMode stopMode, float simpleBgmFadeDuration,
                 Ref<Engine::AudioSource> seSource = nullptr);
    /// A duration of 0 or less stops at once.
    void StopSimpleBgm(float fadeDuration) { m_bgmPlayer->StopSimple(fadeDuration); }

    /// These drop the players' clips and pending loads.
    void ClearAll();
    void ClearAllExceptBgm();
    void ClearBgm() { m_bgmPlayer->Clear(); }

    void PlayBgm(int id, TarvoPlayer::Layers layer) { m_bgmPlayer->Play(id, layer); }
    void StopBgm(BgmPlayer::StopMode mode) { m_bgmPlayer->Stop(mode); }
    void SetBgmLayer(TarvoPlayer::Layers layer) { m_bgmPlayer->SetLayer(layer); }
    void PrepareFirstBgm() { m_bgmPlayer->PrepareFirstTrack(); }
    /// Layered or simple music.
    bool IsPlayingBgm() const { return m_bgmPlayer->IsPlaying(); }
    /// In seconds; 0 while no layered music plays.
    float GetBgmBarDuration(int numBars, bool isCountCurrentBar) const;

    /// Applies the scene's bus snapshot. Scenes that only frame another one keep the snapshot in force.
    void LoadSceneSetting(SceneDefine scene);
    void LoadSceneSetting(std::string_view name);
    /// Applies the snapshot of flashbacks until the scene's own is reset.
    void SetTo2DSceneSettings() const;
    void ResetToCurrentSceneSetting() const;

protected:
    void InitializeOnAwake() override;
    void Start() override;

private:
    std::shared_ptr<BgmData> m_bgmData;
    Ref<TarvoPlayer> m_tarvo;
    Ref<Engine::AudioSource> sourceSystemSe;
    Ref<CharaVoiceSource> m_charaVoiceSource;
    std::vector<Ref<Se3DPlayer>> m_se3DSources;
    std::vector<AudioClipPtr> systemSoundClips;
    /// A further factor for voices on the player's own source.
    float m_playerVolume = 1.0f;

    std::optional<BgmPlayer> m_bgmPlayer;
    std::optional<VoicePlayer> m_voicePlayer;
    std::optional<SePlayer> m_sePlayer;
    std::string m_currentSnapshot;
};

} // namespace Halvern
