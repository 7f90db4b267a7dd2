/*
 * Answers whether the story has come as far as a given flag, by comparing it with the latest
 * completed chapter.
 */
#include "title/gallery/gallery_unlock_checker.h"

#include "data/game_data.h"

namespace Halvern {
namespace {

constexpr int FIRST_CHAPTER = static_cast<int>(GameFlags::CompleteChapter1_0);
constexpr int LAST_CHAPTER = static_cast<int>(GameFlags::CompleteChapter2_12);

} // namespace

ENGINE_COMPONENT(GalleryUnlockChecker);

bool GalleryUnlockChecker::IsUnlockCheck(GameFlags gameFlag) {
    FollowFlags();
    // Compares by the order of the enum: a later chapter's flag also unlocks what belongs to
    // earlier ones.
    return _unLockFlag >= gameFlag;
}

void GalleryUnlockChecker::FollowFlags() {
    if (IsInit) {
        return;
    }
    // Runs backwards, so the first flag found set is the latest. If none is set, `_unLockFlag`
    // keeps its value.
    for (int chapter = LAST_CHAPTER; chapter >= FIRST_CHAPTER; --chapter) {
        if (const auto flag = static_cast<GameFlags>(chapter); GameData::Instance()->GetFlag(flag)) {
            _unLockFlag = flag;
            return;
        }
    }
}

} // namespace Halvern
