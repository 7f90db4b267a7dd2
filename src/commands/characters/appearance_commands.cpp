/*
 * Reads, plays and saves the rows that fade characters in and out. The constructor lists the ids
 * and looks up their story characters; playing then hands each id to the virtual `SetCharaActive`,
 * with the direction taken from `IsActivateChara`. The memory version ignores the looked-up
 * characters and asks the player for its figure when the row is played.
 */
#include "commands/characters/appearance_commands.h"

#include "characters/adv_chara.h"
#include "characters/characters_manager.h"
#include "characters/memory/memory_mode_manager.h"
#include "data/local_data.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandCharaOn);
HALVERN_COMMAND(CommandCharaOff);
HALVERN_COMMAND(CommandMemoryCharaOn);
HALVERN_COMMAND(CommandMemoryCharaOff);

CommandCharaOn::CommandCharaOn(const CommandRow& row) {
    // Rows after that version start with the flag, so their ids begin at int 1. Ints 1, 5, 7 give
    // memory mode with ids 5 and 7, while an older row 5, 7 is all ids.
    const bool hasMemoryFlag = row.IsAfter(SequenceVersions::_MEMORY_MODE);
    IsMemoryMode = hasMemoryFlag && row.Flag(0);
    CharaList = row.AllFrom<CharaID>(hasMemoryFlag ? 1 : 0);
    if (row.FloatCount() > 0) {
        FadeDuration = row.HasPassedFirstFade() ? row.Float(0) : 0.0f;
    }
    // The story's characters are there for the whole of play, so they are looked up once, as the row is read. A row
    // read outside play, or by a tool without a running engine, finds none.
    if (Engine::Services::Exist() && CharactersManager::HasInstance()) {
        // A missing character still takes an entry, which keeps `m_charas` in step with
        // `CharaList`.
        for (const CharaID id : CharaList) {
            m_charas.push_back(CharactersManager::Instance()->GetChara(id));
        }
    }
}

bool CommandCharaOn::PlayCommand(TimelinePlayer& player) {
    for (const CharaID id : CharaList) {
        SetCharaActive(player, id, IsActivateChara());
    }
    return true;
}

void CommandCharaOn::SetCharaActive(TimelinePlayer& /*player*/, CharaID id, bool isActive) const {
    // A repeated id finds its first entry, which is the same character. With no lookup made, the
    // index falls outside `m_charas` and the character counts as missing.
    const auto index = static_cast<size_t>(std::ranges::find(CharaList, id) - CharaList.begin());
    const Ref<AdvChara> chara = index < m_charas.size() ? m_charas[index] : nullptr;
    if (!chara) {
        SayCharaIsMissing(id);
        return;
    }
    if (chara->IsActive() == isActive) {
        Log::Error("キャラが既に{0}なのに同じ状態にしようとしているのでスキップします。キャラ：{1}, 演出ファイル：{2}",
                   isActive, chara->ID(), LocalData::Instance()->NextScenarioID());
        return;
    }
    // Made transparent before the fade starts, so that it does not appear at full opacity.
    if (isActive) {
        chara->SetEnable(true);
        chara->Model()->SetModelAlpha(0.0f);
    }
    chara->Model()->StartFade(isActive ? 1.0f : 0.0f, FadeDuration, [chara, isActive] { chara->SetEnable(isActive); });
}

std::string CommandCharaOn::CreateDescriptionText() const {
    std::string text = IsActivateChara() ? "キャラ表示：" : "キャラ非表示：";
    for (const CharaID id : CharaList) {
        text += Format(" {0}", id);
    }
    return text;
}

void CommandCharaOn::Save(SequenceData::Param& data) const {
    RowWriter row(data);
    row.Ints(IsMemoryMode).Floats(FadeDuration);
    for (const CharaID id : CharaList) {
        row.Ints(id);
    }
}

void CommandMemoryCharaOn::SetCharaActive(TimelinePlayer& player, CharaID id, bool isActive) const {
    const Ref<AdvMemoryChara> figure = player.MemoryModeProcessor().FindChara(id);
    if (!figure) {
        SayCharaIsMissing(id);
        return;
    }
    if (isActive) {
        figure->SetEnable(true);
        figure->SetAlpha(0.0f);
    }
    figure->StartFadeWithChangeActive(isActive ? 1.0f : 0.0f, isActive, FadeDuration);
}

} // namespace Halvern
