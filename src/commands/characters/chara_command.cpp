/*
 * Holds what the character commands share: the lookup by id, the message when it fails, and a
 * `PlayCommand` that passes the character found to the subclass's `PlayOn`. The lookup is made
 * anew at each play.
 */
#include "commands/characters/chara_command.h"

#include "characters/characters_manager.h"
#include "data/local_data.h"

namespace Halvern {

Ref<AdvChara> ICharaCommand::FindChara(CharaID id) const {
    Ref<AdvChara> chara = CharactersManager::Instance()->GetChara(id);
    if (!chara) {
        SayCharaIsMissing(id);
    }
    return chara;
}

void ICharaCommand::SayCharaIsMissing(CharaID id) const {
    SayOops(Format("I couldn't find Character: {0}", id));
}

bool BaseCommandOnChara::PlayCommand(TimelinePlayer& player) {
    if (const Ref<AdvChara> chara = FindChara(Chara)) {
        PlayOn(*chara, player);
    }
    return true;
}

// Only logs; the caller carries on with the motion.
void WarnOfMotionBeforeFirstFade(CharaID chara) {
    Log::Warning(
        "最初のフェード前にキャラのアニメーションを再生しようとしています。本当に大丈夫ですか？ "
        "キャラ：{0}, 演出ファイル：{1}",
        chara, LocalData::Instance()->NextScenarioID());
}

} // namespace Halvern
