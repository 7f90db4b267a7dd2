/*
 * Builds the texts of the developer overlays from the live state of the application and handles
 * how they are shown and hidden. The DebugTextOverlay types differ only in their label's field
 * name and in MakeText, whose result the base writes to the label in each Update.
 * DebugScenarioInfo instead watches the current scenario id and rewrites its panel when that
 * changes. The game's managers may not exist yet, so the status queries test for them before use.
 */
#include "devtools/debug_overlays.h"

#include "core/app/master_manager.h"
#include "core/platform/phone/vr_platform_none.h"
#include "core/platform/play_area_manager.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

constexpr Vector3 HIDING_PLACE{0.0f, -1000.0f, 0.0f};

std::string MemoryLine(std::string_view label, size_t usedBytes, size_t totalBytes) {
    constexpr size_t KIBIBYTE = 1024;
    // Worked out from the bytes, not from the truncated kilobytes: 1536 of 4096 bytes shows as 1
    // of 4 kb but gives 37.5 percent. A total of 0 gives 0 instead of a division by zero.
    const double percent =
        totalBytes > 0 ? 100.0 * static_cast<double>(usedBytes) / static_cast<double>(totalBytes) : 0.0;
    return Format("{0}:{1}/{2} kb({3:f1}%)", label, usedBytes / KIBIBYTE, totalBytes / KIBIBYTE, percent);
}

std::string BusyLine(const MasterManager& master) {
    if (!master.IsBusy()) {
        return "Active\n";
    }
    std::string line = "Busy [";
    // Empty references add nothing. Each name brings its own separator, so components A and B end
    // up as "Busy [A, B, ]".
    for (const auto& component : master.BusyComponentList()) {
        line += component ? component->ToString() + ", " : "";
    }
    return line + "]\n";
}

std::string ScenarioLines(const TimelinePlayer& player) {
    // The waiting command is dereferenced only after the player says that there is one.
    const std::string waiting = player.IsWaitingCommand() ? Engine::EnumName(player.WaitingCommand()->Type()) : "None";
    return Format("SQID: <b>{0:00000}</b>\n", player.LoadedScenarioID()) +
           Format("CmdLine Index: <b>{0}</b>\n", player.SequenceCurrentIndex()) +
           Format("Wait: Leg <b>{0}</b> - Cmd <b>{1}</b>", player.LegacyWait(), waiting);
}

std::string Details(const ScenarioListData::Info& info) {
    const bool isSpecial = info.Category == ScenarioListData::Categories::Special;
    const bool wasRead = GameData::Instance()->SystemData().IsScenarioReaded(info.Index);
    return (isSpecial ? Format("Special Type: {0}", info.SpecialType) : Format("Category: {0}", info.Category)) +
           Format(" (Chapter {0})", info.ChapterNumber) +
           "\nRelated SQID: " + (info.RelatedSqid < 0 ? "(Not Related)" : Format("{0:D5}", info.RelatedSqid)) +
           Format("\nSkip Mode: {0}\nReaded: {1}", info.SkipMode, DebugScenarioInfo::YesNoString(wasRead));
}

} // namespace

ENGINE_COMPONENT(DebugConsole);
ENGINE_COMPONENT(DebugMemory);
ENGINE_COMPONENT(DebugIngameStatus);
ENGINE_COMPONENT(DebugScenarioInfo);

void DebugConsole::Describe(Engine::Fields& fields) {
    fields("_consoleParent", _consoleParent)("_consoleContents", _consoleContents)("m_versionText", m_versionText);
}

void DebugConsole::ToggleVisible(bool flag) {
    // The pivot is not known until Awake has run, so an earlier call is ignored and leaves
    // _isVisible as it was.
    if (!HasWoken()) {
        return;
    }
    _consolePivot->SetLocalPosition(flag ? _displayPosition : HIDING_PLACE);
    _consoleContents->SetActive(flag);
    _isVisible = flag;
}

Ref<VRPlatformNone> DebugConsole::platformNone() {
    return PlayAreaManager::Instance()->InputVR().As<VRPlatformNone>();
}

void DebugConsole::Awake() {
    _consolePivot = Object().Parent();
    // Must be read before the console is hidden: hiding moves the pivot, and HIDING_PLACE would
    // then be remembered as the place to show it.
    _displayPosition = _consolePivot->LocalPosition();
    ToggleVisible(false);
}

void DebugConsole::Start() {
    m_versionText->SetText(Format("Version:{0}", Engine::Application::Version()));
}

void DebugTextOverlay::ToggleVisible(bool flag) {
    m_isVisible = flag;
    // With the component off, Update no longer builds a text in each frame. The label is a
    // component of its own and has to be switched as well, or its last text would stay on screen.
    SetEnabled(flag);
    m_label->SetEnabled(flag);
}

std::string DebugMemory::MakeText() const {
    const auto memory = Engine::Application::Memory();
    return MemoryLine("heap", memory.heapUsed, memory.heapReserved) + "\n" +
           MemoryLine("total", memory.totalUsed, memory.totalReserved);
}

std::string DebugIngameStatus::MakeText() const {
    const Ref<Engine::Scene> scene = Engine::Scenes::Active();
    const std::string sceneLine = Format("Active Scene: <b>{0}</b>\n", scene ? scene->Name() : "");
    // Each test clears the way for the next query: the master manager must exist before it is
    // asked about play, and the in-game manager before its timeline is read. Whatever is known by
    // then is still shown.
    if (!MasterManager::HasInstance()) {
        return sceneLine + "Game Not Initialized";
    }
    const MasterManager& master = *MasterManager::Instance();
    const std::string head = sceneLine + BusyLine(master);
    if (!master.IsInGame()) {
        return head + "Not InGame";
    }
    return head + (InGameManager::HasInstance() ? ScenarioLines(*InGameManager::Timeline()) : " (Not Initialized)");
}

void DebugScenarioInfo::Describe(Engine::Fields& fields) {
    fields("_imageThumbnail", _imageThumbnail)("_defaultThumbnail", _defaultThumbnail);
    fields("_textHeader", _textHeader)("_textContents", _textContents);
}

// Watched from Start, so it has to answer at any time, also before the managers exist.
int DebugScenarioInfo::CurrentSqid() {
    const bool isPlaying = MasterManager::HasInstance() && MasterManager::Instance()->IsInGame();
    return isPlaying && InGameManager::HasInstance() ? InGameManager::Timeline()->LoadedScenarioID() : -1;
}

// Tells three cases apart: no scenario, one that the list knows, and one that it does not. The
// cases without an entry pass empty contents, which clears the details of the scenario before.
void DebugScenarioInfo::UpdateInfo(int sqid) const {
    if (sqid < 0) {
        Show(nullptr, "Scenario Not Loaded", "");
    } else if (const auto* info = DataManager::Instance()->GeneralData().FindScenarioInfo(sqid)) {
        Show(info->SaveThumbnail, info->FileName, Details(*info));
    } else {
        Show(nullptr, Format("Unknown Scenario: {0:D5}", sqid), "");
    }
}

void DebugScenarioInfo::Start() {
    _textHeader->Style().bold = true;
    Engine::Streams::Watch(CurrentSqid).Subscribe(*this, [this](int sqid) { UpdateInfo(sqid); });
}

void DebugScenarioInfo::Show(const std::shared_ptr<Engine::Sprite>& thumbnail, std::string header,
                             std::string contents) const {
    // Entries without a picture, and the cases without an entry, fall back to the default, so no
    // earlier scenario's thumbnail is left standing.
    _imageThumbnail->SetSprite(thumbnail ? thumbnail : _defaultThumbnail);
    _textHeader->SetText(std::move(header));
    _textContents->SetText(std::move(contents));
}

} // namespace Halvern
