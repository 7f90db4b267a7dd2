#pragma once

#include "data/definitions/game_define.h"
#include "foundation/singleton_component.h"

namespace Halvern {

/// The state of the present play session, none of which is saved as such. It lives in a permanent scene, and resets
/// itself whenever play starts or ends. An id or index of -1 means none.
class LocalData : public SingletonComponent<LocalData> {
public:
    /// So that it is reset before anyone else hears that play starts.
    int ExecutionOrder() const override { return -90; }

    /// The scenario that is running or about to, which is what a save records.
    int NextScenarioID() const { return m_session.nextScenarioID; }
    void SetNextScenarioID(int id) { m_session.nextScenarioID = id; }
    /// The command at which skip mode ends.
    int SkipDestinationIndex() const { return m_session.skipDestinationIndex; }
    void SetSkipDestinationIndex(int index) { m_session.skipDestinationIndex = index; }
    int ProgressID() const { return m_session.progressID; }
    void SetProgressID(int id) { m_session.progressID = id; }
    int LastSelectionIndex() const { return m_session.lastSelectionIndex; }
    void SetLastSelectionIndex(int index) { m_session.lastSelectionIndex = index; }
    bool IsOmitNextAutoSave() const { return m_session.isOmitNextAutoSave; }
    void SetIsOmitNextAutoSave(bool isOmitted) { m_session.isOmitNextAutoSave = isOmitted; }
    /// Whether the title has been shown in this run. It alone outlasts a reset.
    bool IsSessionTitleShowed() const { return m_isSessionTitleShowed; }
    void SetIsSessionTitleShowed(bool isShowed) { m_isSessionTitleShowed = isShowed; }

    /// Whom the player plays, and whom after the next character change. Setting these announces nothing.
    CharaID CurrentCharaID() const { return m_session.currentCharaID; }
    void SetCurrentCharaID(CharaID id) { m_session.currentCharaID = id; }
    CharaID NextCharaID() const { return m_session.nextCharaID; }
    void SetNextCharaID(CharaID id) { m_session.nextCharaID = id; }

    /// Emits from ChangeCharacter, when the character really changes.
    Stream<CharaID> OnChangeCharacter() const { return m_subjectOnChangeCharacter; }
    void ChangeCharacter(CharaID target);
    void ChangeCharacterToNext();

    void Reset() { m_session = {}; }

private:
    struct Session {
        int nextScenarioID = GameDefine::INVALID_VALUE;
        int skipDestinationIndex = GameDefine::INVALID_VALUE;
        CharaID currentCharaID = CharaID::NONE;
        CharaID nextCharaID = CharaID::NONE;
        int progressID = 0;
        int lastSelectionIndex = GameDefine::INVALID_VALUE;
        bool isOmitNextAutoSave = false;
    };

    void Start() override;

    Session m_session;
    bool m_isSessionTitleShowed = false;
    Subject<CharaID> m_subjectOnChangeCharacter;
};

} // namespace Halvern
