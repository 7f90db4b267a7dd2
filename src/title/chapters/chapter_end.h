#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/text/world_label.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The card that names a finished chapter. It stays straight in front of the view, as far away as it started.
class ChapterEndObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_chapterText", _chapterText)("_skinSprite", _skinSprite); }

    void SetAlpha(float alpha) const;
    void SetChapterTextBySqid(int sqid) const;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Engine::WorldLabel> _chapterText;
    std::vector<Ref<Engine::SpriteRenderer>> _skinSprite;
    Ref<GameObject> cameraTr;
    float distance = 0.0f;
};

/// Runs the special scene that closes a chapter: the card, which a tap cuts short, and then the offer to save. The
/// waiting command may skip either. It lies dormant until its scene is the current one.
class ChapterEndController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    Routine Run();

    void EnterSceneDoing();
    void FindParameter();
    Routine FirstPrepare();
    Routine StartFade();
    Routine RoutineWaitingShowing();
    Routine EndFade();
    Routine StartDialog();
    void OpenSaveConfirm() const;
    static void OnDecideConfirm(bool isOk);
    void CleanUp() const;

    Ref<ChapterEndObject> _endObject;
    /// All in seconds.
    float _timeFirstWait = 1.5f;
    float _timeStartFade = 0.5f;
    float _timeShowing = 5.0f;
    float _timeEndFade = 2.0f;
    float _waitBeforeConfirm = 1.0f;
    float _waitAfterSave = 1.0f;
    std::string _keyConfirm = "ConfirmEndChapterSave";
    bool SkipSubtitle = false;
    bool SkipConfirm = false;
};

} // namespace Halvern
