/*
 * Lets a developer hear character voices on different stages and at different distances.
 * SceneSoundSettings reads the input, keeps the selected character and plays its cue, and hands
 * stage steps to SceneSoundSettingSceneChanger. The changer swaps stages in a routine that spans
 * several frames and turns requests away while it is busy. SceneSoundSettingCharaSpawn makes still
 * figures from a template.
 */
#include "devtools/sound_audition.h"

#include "audio/sound_manager.h"
#include "characters/adv_chara.h"
#include "characters/adv_chara_model.h"
#include "characters/face_components.h"
#include "characters/look/generic_look_target_ik.h"
#include "core/app/fade_manager.h"
#include "core/app/transition_manager.h"
#include "engine/animation/spring_bones.h"
#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "ingame/stage/adv_background.h"

namespace Halvern {
namespace {

using Engine::KeyCode;

// clang-format off
constexpr std::array STAGES = [] {
    using enum SceneDefine;
    // The order here is the order of stepping, and the first entry is the stage loaded at start.
    // The array's size is deduced, so a new stage needs no count changed.
    return std::array{
        Crossing, CrossingEvening, CrossingNight, Memory, Backstreet, BackstreetEvening, TownA, TownANight, TownC,
        TownEdravine, StationRoad, Building, BuildingRoof, BuildingRoofMono, BuildingRoofCrack, BuildingF,
        BuildingFNight, BuildingStairs, BuildingsElevatorHall, ConvinientStore, FancyShop, HotelRoom, HotelNight,
        HotelNightLight, EdravineLibrary, EdravineLibraryEvening, EdravineLibraryNight, EdravineLiving,
        EdravineLivingNight, Bookstore, PlayDome, ThemePark, SaltFlat, Dream, SchoolRoof, SchoolRoofMono};
}();
// clang-format on

bool WasPressed(KeyCode key, KeyCode button) {
    return Engine::Input::GetKeyDown(key) || Engine::Input::GetKeyDown(button);
}

// Switches off the components of each listed type on the figure and its children. The fold runs
// the loop once per type, and a type that the figure lacks gives an empty loop.
template <typename... Components>
void Disable(const GameObject& figure) {
    const auto disableAll = [](const auto& components) {
        for (const auto& component : components) {
            component->SetEnabled(false);
        }
    };
    (disableAll(figure.GetComponentsInChildren<Components>()), ...);
}

/// A stage that is only added hides itself, and its light counts only while it is the engine's active scene.
void Reveal(const Ref<Engine::Scene>& stage) {
    Engine::Scenes::SetActive(stage);
    // Inactive objects must be included, since the roots to be switched on are the hidden ones.
    for (const Ref<AdvBackground>& root : stage->FindAll<AdvBackground>(Engine::Search::IncludeInactive)) {
        root->Object().SetActive(true);
    }
}

} // namespace

ENGINE_COMPONENT(SceneSoundSettingSceneChanger);
ENGINE_COMPONENT(SceneSoundSettings);
ENGINE_COMPONENT(SceneSoundSettingCharaSpawn);

IFader& SceneSoundSettingSceneChanger::Fader() {
    return *FadeManager::Instance()->sceneFader;
}

void SceneSoundSettingSceneChanger::ChangeScene(int index) {
    // An index outside the list is ignored.
    if (index >= 0 && index < std::ssize(STAGES)) {
        ChangeScene(STAGES[index], true, true);
    }
}

// A request that comes during a change is dropped, not queued. Two routines running at once would
// both unload and overwrite CurrentScene.
void SceneSoundSettingSceneChanger::ChangeScene(SceneDefine nextScene, bool isFade, bool isRemoveCurrentScene) {
    if (nextScene == CurrentScene) {
        Log::Info("既に同じシーンにいます");
    } else if (!IsBusy()) {
        m_change = StartRoutine(*this, Change(nextScene, isFade, isRemoveCurrentScene));
    }
}

void SceneSoundSettingSceneChanger::Start() {
    m_sceneIndex.SetCount(STAGES.size());
    // Nothing is loaded yet, so there is no stage to fade out or to unload.
    ChangeScene(STAGES.front(), false, false);
}

void SceneSoundSettingSceneChanger::OnDestroy() {
    // The manager may already be gone when this is destroyed, for instance as the application
    // closes.
    if (TransitionManager::HasInstance()) {
        TransitionManager::Instance()->UnloadSceneAsync(CurrentScene);
    }
}

void SceneSoundSettingSceneChanger::Step(int direction) {
    // Checked before the index moves. Otherwise the index would advance while ChangeScene dropped
    // the request, and it would no longer match the stage on show.
    if (!IsBusy()) {
        direction > 0 ? m_sceneIndex.Next(1, true) : m_sceneIndex.Back(1, true);
        ChangeScene(m_sceneIndex.Index());
    }
}

Routine SceneSoundSettingSceneChanger::Change(SceneDefine nextScene, bool isFade, bool isRemoveCurrentScene) {
    if (isFade) {
        Fader().StartFade(Colors::CLEAR, Colors::BLACK, GameDefine::FADE_DURATION, false);
        // Waits until the screen is black, so that the swap is not seen.
        co_await Engine::WaitWhile([] { return Fader().IsFading(); });
    }
    if (isRemoveCurrentScene) {
        // Must come before CurrentScene is overwritten, as that still names the stage to unload.
        // Unused assets are released only after the unload has finished.
        co_await TransitionManager::Instance()->UnloadSceneAsyncAsObservable(CurrentScene);
        Engine::Assets::UnloadUnused();
    }
    CurrentScene = nextScene;
    co_await TransitionManager::Instance()->AddSceneAsyncAsObservable(nextScene);
    co_await Engine::NextFrame();
    // If the scene cannot be found, only the reveal is skipped; the fade back in still runs, so
    // the screen does not stay black.
    if (const Ref<Engine::Scene> stage = TransitionManager::GetScene(nextScene)) {
        Reveal(stage);
    }
    m_backgroundText->SetText(std::string(SceneNameDefine::NameOf(nextScene)));
    SoundManager::Instance()->LoadSceneSetting(nextScene);
    // Runs whatever isFade was, so the first stage also opens from black. The routine does not
    // wait for this fade to end.
    Fader().StartFade(Colors::BLACK, Colors::CLEAR, GameDefine::FADE_DURATION, true);
}

void SceneSoundSettings::Describe(Engine::Fields& fields) {
    fields("m_rootList", m_rootList)("m_playAreaPositioner", m_playAreaPositioner);
    fields("m_3dSource", m_3dSource)("m_2dVoice", m_2dVoice)("m_scenChanger", m_scenChanger);
    fields("m_distanceText", m_distanceText)("m_moveSpeed", m_moveSpeed);
    fields("m_playKey", m_playKey)("m_2dVoicePlayKey", m_2dVoicePlayKey);
}

Ref<GameObject> SceneSoundSettings::GetData(CharaID chara) const {
    // Finds the first entry for the character; with none, the result is null.
    const auto entry = std::ranges::find(m_rootList, chara, &Data::Chara);
    return entry != m_rootList.end() ? entry->Root : nullptr;
}

void SceneSoundSettings::ChangeChara(int index) {
    // An entry that is missing or has no Root leaves the type list and the playback as they are.
    if (const Data* entry = GetData(index); entry && entry->Root) {
        m_charaIndex.Select(index, false);
        SetupTypeList();
        OnChangeIndex();
    }
}

void SceneSoundSettings::ChangeType(int index) {
    m_typeIndex.Select(index, false);
    OnChangeIndex();
}

void SceneSoundSettings::SetupTypeList() {
    // The types are the children of the character's Root, so the list is empty without one.
    const int count = Current() && Current()->Root ? Current()->Root->ChildCount() : 0;
    m_typeIndex.SetCount(count);
    m_typeIndex.SetHeight(count);
}

void SceneSoundSettings::OnChangeIndex() {
    // A new selection is heard at once during playback; otherwise browsing stays silent.
    if (m_isPlaying) {
        PlayCurrent();
    }
}

// Works as a switch. The flag is flipped last because the first line still needs the old state:
// one press plays and sets it, the next stops and clears it.
void SceneSoundSettings::PlayVoice() {
    m_isPlaying ? Stop(true) : PlayCurrent();
    m_2dVoice->Stop();
    m_isPlaying = !m_isPlaying;
}

void SceneSoundSettings::Play2DVoice() {
    // The figure stays visible and remembered, so a later Stop(true) can still hide it. With
    // m_isPlaying cleared, the next PlayVoice starts the 3D voice instead of stopping it.
    Stop(false);
    m_2dVoice->Play();
    m_isPlaying = false;
}

void SceneSoundSettings::PlayCurrent() {
    // Hides the previous figure and cancels its waiting cue before m_lastPlayedObject is replaced;
    // afterwards that figure could no longer be reached from here.
    Stop(true);
    const Data* entry = Current();
    if (!entry) {
        return;
    }
    // BASE, or an entry without a Root, shows no figure, but its cue is still played.
    m_lastPlayedObject = entry->Chara != CharaID::BASE && entry->Root ? entry->Root->Child(0) : nullptr;
    if (m_lastPlayedObject) {
        m_lastPlayedObject->SetActive(true);
    }
    SetupAdaptiveControl();
    if (!entry->VoiceName.empty()) {
        // The cue starts a frame after the figure is shown and the adaptive control attached. The
        // name is copied, so the callback does not depend on `entry`, and the handle is kept so
        // that Stop can cancel it.
        m_pendingCue = Engine::AfterFrames(*this, 1, [this, cue = entry->VoiceName] { m_3dSource->Play(cue); });
    }
}

void SceneSoundSettings::Stop(bool isDisableObject) {
    // A cue still waiting for its frame would otherwise start after the stop. When the selection
    // changes twice within a frame, only the last cue is heard.
    m_pendingCue.Dispose();
    m_3dSource->Stop();
    if (isDisableObject && m_lastPlayedObject) {
        // Clears the pointer as it hides the figure, so a second Stop finds nothing left to hide.
        std::exchange(m_lastPlayedObject, nullptr)->SetActive(false);
    }
}

void SceneSoundSettings::SetupAdaptiveControl() {
    if (const Data* entry = Current()) {
        // The name attached last time is detached first, so controls do not pile up on the source
        // as characters change.
        m_3dSource->DetachAdaptiveControl(m_previousAdaptiveControl);
        m_previousAdaptiveControl = CharaVoiceSource::GetAdaptiveControlName(entry->Chara, false);
        m_3dSource->AttachAdaptiveControl(m_previousAdaptiveControl);
    }
}

void SceneSoundSettings::UpdatePosition() const {
    const Vector3 direction(Engine::Input::GetAxis("Horizontal"), 0.0f, Engine::Input::GetAxis("Vertical"));
    GameObject& source = Object();
    // The input is taken along the object's own axes, not the world's. Scaling by the frame time
    // makes m_moveSpeed a speed per second: at speed 2, a full push for half a second moves it by
    // 1.
    source.SetPosition(source.Position() + source.TransformDirection(direction) * m_moveSpeed * Engine::Time::Delta());
    m_distanceText->SetText(Format("距離：{0}", glm::distance(m_playAreaPositioner->Position(), source.Position())));
}

void SceneSoundSettings::UpdateSceneChange() const {
    // The stage changer is optional; without it the stage keys do nothing.
    if (!m_scenChanger) {
        return;
    }
    if (WasPressed(KeyCode::Q, KeyCode::Joystick1Button5)) {
        m_scenChanger->NextScene();
    } else if (WasPressed(KeyCode::W, KeyCode::Joystick1Button4)) {
        m_scenChanger->BackScene();
    }
}

void SceneSoundSettings::Start() {
    m_charaIndex.SetCount(DataCount());
    m_charaIndex.SetHeight(DataCount());
    ChangeChara(0);
}

// Handles at most one action per frame. Movement and stage steps wait for a frame in which none of
// the keys above has just gone down; holding one does not block them, because GetKeyDown reports
// only the frame of the press.
void SceneSoundSettings::Update() {
    if (WasPressed(m_playKey, KeyCode::Joystick1Button0)) {
        PlayVoice();
    } else if (WasPressed(m_2dVoicePlayKey, KeyCode::Joystick1Button2)) {
        Play2DVoice();
    } else if (WasPressed(KeyCode::RightArrow, KeyCode::Joystick1Button1)) {
        m_charaIndex.Next(1, true);
        ChangeChara(m_charaIndex.Index());
    } else if (WasPressed(KeyCode::LeftArrow, KeyCode::Joystick1Button3)) {
        m_charaIndex.Back(1, true);
        ChangeChara(m_charaIndex.Index());
    } else {
        UpdatePosition();
        UpdateSceneChange();
    }
}

void SceneSoundSettingCharaSpawn::SpawnChara() {
    const Ref<GameObject> figure = m_charaTemplate->Instantiate(Object());
    // Cancels this object's own height: at a local y of 1.5 the figure is placed at -1.5, level
    // with the parent's origin as long as this object is neither rotated nor scaled.
    figure->SetLocalPosition({0.0f, -Object().LocalPosition().y, 0.0f});
    figure->SetLocalRotation(Engine::NO_ROTATION);
    figure->SetLocalScale(Vector3(1.0f));
    // Without these the figure no longer drives its own face, gaze or springs, and serves as a
    // still model.
    Disable<AdvChara, AdvCharaModel, GenericLookTargetIK, FaceAnimationManager, Engine::SpringBones>(*figure);
    // The figure stays active for one frame before it is hidden, which gives the components left
    // enabled a chance to run.
    Engine::AfterFrames(*figure, 1, [figure] { figure->SetActive(false); });
}

} // namespace Halvern
