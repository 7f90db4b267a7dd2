/*
 * Hands play-area and achievement rows to the one PlayAreaManager, each by a single call chosen
 * from the row's own fields. The CPU and GPU level row only gets its description here.
 */
#include "commands/stage/platform_commands.h"

#include "core/platform/play_area_manager.h"

namespace Halvern {

HALVERN_COMMAND(CommandPlayAreaBoundary);
HALVERN_COMMAND(CommandAchievement);
HALVERN_COMMAND(CommandCpuGpuLevel);

bool CommandPlayAreaBoundary::PlayCommand(TimelinePlayer& /*player*/) {
    PlayAreaManager& rig = *PlayAreaManager::Instance();
    // OverrideRange counts only while IsOverride is set. A row with the flag off and a range of
    // 3.0 still resets the boundary.
    IsOverride ? rig.SetBoundaryRange(OverrideRange) : rig.ResetBoundaryRange();
    return true;
}

std::string CommandPlayAreaBoundary::CreateDescriptionText() const {
    return IsOverride ? Format("プレイエリア半径: 半径 {0:F2} m", OverrideRange) : "プレイエリア半径: 元に戻す";
}

bool CommandAchievement::PlayCommand(TimelinePlayer& /*player*/) {
    // Preparing and unlocking are separate rows. Nothing here ties one to the other, so their
    // order is up to the scenario.
    switch (ManiType) {
        case ManipulateType::Prepare: PlayAreaManager::Instance()->PrepareAchievement(Target); break;
        case ManipulateType::Unlock: PlayAreaManager::Instance()->UnlockAchievement(Target); break;
    }
    return true;
}

std::string CommandAchievement::CreateDescriptionText() const {
    return Format("<b>実績 {0}</b> - {1}", Target, ManiType == ManipulateType::Prepare ? "事前準備" : "解除");
}

std::string CommandCpuGpuLevel::CreateDescriptionText() const {
    return Format("CPU / GPU レベル: {0} / {1}", CpuLevel, GpuLevel);
}

} // namespace Halvern
