#pragma once

#include "data/definitions/game_define.h"
#include "data/definitions/scene_define.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/cue_source.h"
#include "engine/input/key_code.h"
#include "engine/scene/prefab.h"
#include "engine/ui/label.h"
#include "foundation/list_position.h"

/// The scene "SoundTune", in which a developer hears each character's voice from anywhere on each stage.
namespace Halvern {

class IFader;

/// Steps through the stages, adding each beside the audition scene and applying its room sound. The stage goes when
/// this does.
class SceneSoundSettingSceneChanger : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("m_backgroundText", m_backgroundText); }

    /// From the start of the fade until the new stage is there.
    bool IsBusy() const { return static_cast<bool>(m_change); }
    bool IsChangingScene() const { return IsBusy(); }
    static IFader& Fader();

    /// Both wrap. Like any change, they are ignored while one is under way.
    void NextScene() { Step(+1); }
    void BackScene() { Step(-1); }
    void ChangeScene(int index);
    void ChangeScene(SceneDefine nextScene, bool isFade, bool isRemoveCurrentScene);

    SceneDefine CurrentScene{};

private:
    void Start() override;
    void OnDestroy() override;
    void Step(int direction);
    Routine Change(SceneDefine nextScene, bool isFade, bool isRemoveCurrentScene);

    Ref<Engine::Label> m_backgroundText;
    ListPosition m_sceneIndex;
    RoutineHandle m_change;
};

/// Plays the voices, by keys or a joystick. Its own object is their source, and the axes move it.
class SceneSoundSettings : public Engine::Component {
public:
    struct Data {
        void Describe(Engine::Fields& fields) { fields("Chara", Chara)("Root", Root)("VoiceName", VoiceName); }

        CharaID Chara = CharaID::BASE;
        /// Its first child is shown while the voice plays.
        Ref<GameObject> Root;
        std::string VoiceName;
    };

    void Describe(Engine::Fields& fields) override;

    int DataCount() const { return static_cast<int>(m_rootList.size()); }
    /// Null when there is no such entry.
    const Data* GetData(int index) const { return index >= 0 && index < DataCount() ? &m_rootList[index] : nullptr; }
    Ref<GameObject> GetData(CharaID chara) const;

    /// Both restart a voice that is playing.
    void ChangeChara(int index);
    void ChangeType(int index);
    void SetupTypeList();
    void OnChangeIndex();

    /// Starts or stops the placed voice.
    void PlayVoice();
    /// The flat clip to compare it with.
    void Play2DVoice();
    void PlayCurrent();
    void Stop(bool isDisableObject);
    void SetupAdaptiveControl();

    void UpdatePosition() const;
    void UpdateSceneChange() const;

private:
    void Start() override;
    void Update() override;
    const Data* Current() const { return GetData(m_charaIndex.Index()); }

    std::vector<Data> m_rootList;
    /// Where the listener is.
    Ref<GameObject> m_playAreaPositioner;
    Ref<Engine::CueSource> m_3dSource;
    Ref<Engine::AudioSource> m_2dVoice;
    Ref<SceneSoundSettingSceneChanger> m_scenChanger;
    Ref<Engine::Label> m_distanceText;
    /// In units a second.
    float m_moveSpeed = 2.0f;
    Engine::KeyCode m_playKey = Engine::KeyCode::Space;
    Engine::KeyCode m_2dVoicePlayKey = Engine::KeyCode::S;

    ListPosition m_charaIndex;
    ListPosition m_typeIndex;
    std::string m_previousAdaptiveControl;
    Ref<GameObject> m_lastPlayedObject;
    Subscription m_pendingCue;
    bool m_isPlaying = false;
};

/// Stands a copy of a character under itself, without the components that need a scenario, and hides it.
class SceneSoundSettingCharaSpawn : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("m_charaTemplate", m_charaTemplate); }
    void SpawnChara();

private:
    void Start() override { SpawnChara(); }

    std::shared_ptr<Engine::Prefab> m_charaTemplate;
};

} // namespace Halvern
