// Scenarios of random rows. They may play, wait, quit or end in the emergency stop; only a crash or a hang fails.

#include <limits>
#include <map>

#include <fmt/format.h>

#include "core/app/master_manager.h"
#include "data/definitions/scene_define.h"
#include "engine/assets/asset_store.h"
#include "engine/platform/desktop_system.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"
#include "stress/trial.h"

namespace Stress {
namespace {

using namespace Halvern;
using Row = SequenceData::Param;

constexpr int SCENARIOS = 20;
constexpr int FIRST_ID = 5000;
constexpr int BLANK_STAGE = Engine::ToInt(SceneDefine::Blank);
constexpr int MOST_ROWS = 40;
/// More values than any kind of row reads.
constexpr size_t ROW_WIDTH = 16;
constexpr int STEPS_PER_SCENARIO = 40;
constexpr int START_ATTEMPTS = 2;
constexpr int FRAMES_PER_ATTEMPT = 120;
constexpr float LONGEST_FRAME_SECONDS = 0.25f;

constexpr int ODD_INTS[] = {
    -1, -2, 31, 32, 63, 64, 99, 255, 99999, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr float ODD_FLOATS[] = {0, -1, 90, 180, -360, 1e-40f, 1e-6f, 1e6f, 3e9f, -3e9f, 1e20f, 3e38f, -3e38f};

constexpr std::string_view LINES =
    "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n"
    "100,独り言,A thought.,想,想,\n"
    "300,声,A voice.,声,聲,BLC_9001\n"
    "500,,,,,\n"
    "200,<b,<size=1e30><color=#>{0}</b>\xFF\xE3,<,>,../Nowhere\n"
    "-7,誰,Nobody's.,谁,誰,\n";

/// Writes tables that get far. A row starts as one of the game's own of its kind, and then values are changed at
/// random.
class Writer {
public:
    explicit Writer(Trial& trial) : m_trial(trial) {
        Engine::AssetStore store({Engine::BundledContentFolder()});
        for (const std::string& address : store.List("Tables", ".csv")) {
            if (const auto table = std::dynamic_pointer_cast<SequenceData>(store.Load<CsvTable>(address))) {
                for (const Row& row : table->param) {
                    m_examples[row.CommandType].push_back(row);
                }
            }
        }
        for (const CommandTypes type : Engine::EnumValues<CommandTypes>()) {
            m_types.push_back(type);
        }
    }

    std::string Table(int version) {
        std::string table = Format("Version,{0}\nCommandType,DataInt,DataFloat,DataString,Note\n", version);
        if (!m_trial.OneIn(8)) {
            // Loading a furnished stage takes longer than all the rest.
            table += m_trial.OneIn(4) ? Line(Example(CommandTypes::Scene)) : Format("Scene,{0}\n", BLANK_STAGE);
            table += m_trial.OneIn(4) ? "SetPlayerChara,200\n" : "";
            table += "CharaOn,0 300 500,0\nFadeIn,1,0 0 0 1 0 0 0 0 0.1\n";
        }
        // A few kinds to a table, so that rows of one kind meet each other.
        std::vector<CommandTypes> types(2 + m_trial.Below(10));
        std::ranges::generate(types, [this] { return m_trial.OneOf(m_types); });
        for (int count = 1 + m_trial.Below(MOST_ROWS); count > 0; --count) {
            table += m_trial.OneIn(8) ? Format("Text,0 {0}\n", m_trial.Below(6)) : Line(Mangled(m_trial.OneOf(types)));
        }
        return table;
    }

private:
    static std::string Line(const Row& row) {
        return fmt::format("{},{},{},note\n", Engine::EnumName(row.CommandType), fmt::join(row.DataInt, " "),
                           fmt::join(row.DataFloat, " "));
    }

    Row Example(CommandTypes type) {
        const std::vector<Row>& examples = m_examples[type];
        return examples.empty() ? Row{type} : m_trial.OneOf(examples);
    }

    Row Mangled(CommandTypes type) {
        Row row = m_trial.OneIn(6) ? Row{type} : Example(type);
        Mangle(row.DataInt, [this] { return AnyInt(); });
        Mangle(row.DataFloat, [this] { return m_trial.OneIn(2) ? m_trial.OneOf(ODD_FLOATS) : m_trial.Between(-1, 3); });
        return row;
    }

    template <typename Value, typename Invent>
    void Mangle(std::vector<Value>& values, Invent invent) {
        for (Value& value : values) {
            value = m_trial.OneIn(4) ? invent() : value;
        }
        // One row that is too short keeps a whole scenario from loading, so those are rare.
        const size_t width = m_trial.OneIn(100) ? m_trial.Below(ROW_WIDTH) : ROW_WIDTH;
        while (values.size() < width) {
            values.push_back(invent());
        }
        values.resize(width);
    }

    int AnyInt() {
        switch (m_trial.Below(10)) {
            case 0: return m_trial.OneOf(ODD_INTS);
            case 1: return 100 * m_trial.Below(13);
            case 2: return m_trial.OneIn(2) ? 300 : 500;
            case 3: return m_trial.OneIn(3) ? FIRST_ID + m_trial.Below(SCENARIOS) : m_trial.Below(90);
            case 4:
            case 5: return m_trial.Below(8);
            default: return m_trial.Below(2);
        }
    }

    Trial& m_trial;
    std::vector<CommandTypes> m_types;
    std::map<CommandTypes, std::vector<Row>> m_examples;
};

bool HasStopped() {
    return InGameManager::IsReadyInGame() &&
           InGameManager::Timeline()->LegacyWait() == TimelinePlayer::WaitMode::Emergency;
}

/// What the last scenario has left running, such as a tap on a farewell screen, may take over from a first attempt.
void Start(Drive::Driver& game, int id) {
    const auto tellsOfStart = [text = Format("Start Loading scenario '{0:D5}'", id)](
                                  const Drive::Driver::LogLine& line) { return line.text.ends_with(text); };
    game.TakeLogLines();
    for (int frame = 0; !std::ranges::any_of(game.TakeLogLines(), tellsOfStart); ++frame) {
        Require(frame < START_ATTEMPTS * FRAMES_PER_ATTEMPT, Format("scenario {0} does not start", id));
        if (frame % FRAMES_PER_ATTEMPT == 0) {
            MasterManager::Instance()->StartScenario(id);
        }
        game.WaitFrames(1);
    }
}

void Play(Trial& trial, Drive::Driver& game, int id) {
    Start(game, id);
    game.WaitFrames(2);
    for (int step = 0; step < STEPS_PER_SCENARIO && !game.HasQuit() && !HasStopped(); ++step) {
        if (trial.OneIn(3)) {
            game.Tap(trial.AnyPoint());
        } else if (trial.OneIn(100) && InGameManager::IsReadyInGame()) {
            InGameManager::Timeline()->StartHardSkip();
        } else {
            game.Stall(trial.Between(0, LONGEST_FRAME_SECONDS));
        }
    }
    game.WaitFrames(2);
}

} // namespace

void PlayRandomRows(Trial& trial) {
    constexpr int VERSIONS = Engine::ToInt(SequenceVersions::Current) + 1;
    Writer writer(trial);
    for (int id = FIRST_ID; id < FIRST_ID + SCENARIOS; ++id) {
        trial.WriteContent(Format("Tables/ScenarioData{0:D5}.csv", id), LINES);
        trial.WriteContent(Format("Tables/SequenceData{0:D5}.csv", id), writer.Table(id % VERSIONS));
    }

    Drive::DriverOptions options = trial.GameOptions();
    options.launch.contentOverlays.push_back(trial.ContentFolder());
    // Drawing is slow, so only some trials do it, and small.
    const bool draws = trial.Seed() % 10 == 0;
    options.launch.width /= 4;
    options.launch.height /= 4;

    std::optional<Drive::Driver> game;
    for (int id = FIRST_ID; id < FIRST_ID + SCENARIOS; ++id) {
        ShowSignOfLife();
        if (!game || game->HasQuit()) {
            game.emplace(options).SkipSplash();
        }
        Play(trial, *game, id);
        if (draws && !game->HasQuit()) {
            game->Capture();
        }
    }
}

} // namespace Stress
