#pragma once

#include "characters/memory/memory_chara_manager.h"
#include "characters/memory/spotlight_types.h"

namespace Halvern {

class TimelinePlayer;

/// Stages a recollection: figures stand in for people, voices sound remembered and lines type with a sound. The
/// scenario player owns it. It ends by itself when play starts anew.
class MemoryModeManager : public Engine::Owner {
public:
    explicit MemoryModeManager(TimelinePlayer& timeline);

    /// Starts to load these figures, and lets go of others.
    void Load(std::vector<int> preloadIndexes) { m_charaManager.Load(std::move(preloadIndexes)); }
    bool IsLoading() const { return m_charaManager.IsLoading(); }
    /// Destroys the figures.
    void Clear() { m_charaManager.Clear(); }
    void OnScenarioEnd() const {}

    /// On a stage that is not a memory stage the mode starts without a spotlight.
    void Play(SpotlightTypes spotlightType);
    /// Also destroys the figures.
    void End();
    bool IsPlaying() const { return m_isPlaying; }

    Ref<AdvMemoryChara> FindChara(CharaID id) const { return m_charaManager.FindChara(id); }
    Ref<AdvMemoryChara> FindCharaType(CharaID id) const { return m_charaManager.FindCharaType(id); }
    void SetTalkChara(CharaID id) const { m_charaManager.SetTalkChara(id); }

private:
    void SetIsPlaying(bool isPlaying);

    MemoryCharaManager m_charaManager;
    TimelinePlayer& m_timeline;
    bool m_isPlaying = false;
    bool m_wasAnimationLimit = false;
};

} // namespace Halvern
