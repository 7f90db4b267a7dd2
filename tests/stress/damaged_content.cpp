// One file of the content is damaged, and the game is led to where it needs that file. It may refuse to start, stop the
// scenario or go on without the file, but it must name it, and must not crash.

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/platform/desktop_system.h"
#include "stress/trial.h"

namespace Stress {
namespace {

namespace fs = std::filesystem;
using Engine::Format;

constexpr int TOUR = 5000;
constexpr int TOUR_SECONDS = 4;

constexpr std::string_view TOUR_LINES =
    "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n"
    "300,左にいるよ。,I am over here.,我在这里。,我在這裡。,BLC_9001\n";
constexpr std::string_view TOUR_ROWS = R"(Version,7
CommandType,DataInt,DataFloat,DataString,Note
Scene,9
SetPlayerChara,200
CharaPosition,300 0 0,0 0 7
CharaOn,0 300,0
FadeIn,1,0 0 0 1 0 0 0 0 0.1
PlayBgm,4 0
PlaySE2D,4 0,1
ForcusUp,9001 1 0 0 9 0 -1,0 0 0 0 1 1 1 1.6 6.2 5
CharaMotion,300 103 0 1
Text,0 0
Scene,62
FadeIn,1,0 0 0 1 0 0 0 0 0.1
StartCutscene
Wait,,60
)";

/// One of each kind of file, all of them needed by the tour.
constexpr std::string_view FILES[] = {
    "Models/Characters/300.glb",
    "Audio/SE/0004.ogg",
    "Textures/Event/9001.png",
    "Video/FenwoldLogo.webm",
    "Scenes/110Crossing.yaml",
    "Tables/SequenceData05000.csv",
    "Prefabs/Characters/Belcote.yaml",
    "General/ScenarioList.yaml",
    "Animators/Character.yaml",
    "Timelines/RisingLanterns.yaml",
    "Models/Characters/Motions.glb",
    "Models/Sets/Square.glb",
    "Models/Avatar/Body200.glb",
    "Audio/Voice/300/BLC_9001.ogg",
    "Audio/BgmData.yaml",
    "Scenes/SplashScreen.yaml",
    "Scenes/000Permanent.yaml",
    "Scenes/002InGame.yaml",
    "Scenes/020MainTitle.yaml",
    "Tables/ScenarioData05000.csv",
    "Preload.yaml",
    "General/NewGameData.yaml",
    "Settings/CharaName.csv",
    "Settings/Audio.yaml",
    "Settings/Layers.yaml",
    "Settings/FaceShapes.yaml",
    "Localize/LocalizeData.yaml",
    "LipSync/300.yaml",
    "UI/Shapes/Panel.png",
    "Assets/Brannock/Data/SequenceCameraTransforms.asset.yaml",
};

/// A scratch is a few changed characters or bytes, which may well leave a sound file.
ENGINE_ENUM(Damage, Missing, CutShort, Garbled, Scratched);
constexpr int DAMAGES = Engine::ToInt(Damage::Scratched) + 1;

/// Fills the trial's content folder with links to the real files.
void MirrorContent(const Trial& trial) {
    const fs::path original = Engine::BundledContentFolder();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original)) {
        const fs::path link = trial.ContentFolder() / entry.path().lexically_relative(original);
        if (entry.is_regular_file()) {
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry, link);
        }
    }
}

std::string Read(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Digits become other digits, which a parser lets through to the code behind it.
void Scratch(Trial& trial, std::string& bytes, bool isText) {
    constexpr std::string_view DIGITS = "0123456789";
    for (int count = 1 + trial.Below(8); count > 0; --count) {
        const size_t anywhere = trial.Below(1 + trial.Below(bytes.size()));
        const size_t digit = bytes.find_first_of(DIGITS, anywhere);
        if (digit != std::string::npos && (isText || !trial.OneIn(4))) {
            bytes[digit] = trial.OneOf(DIGITS);
        } else {
            bytes[anywhere] = static_cast<char>(trial.Below(256));
        }
    }
}

/// Answers whether the game can tell. A text that is cut at a lucky place is only a shorter text.
bool Inflict(Trial& trial, const fs::path& file, Damage damage) {
    constexpr size_t SIGNATURE_BYTES = 12;
    const bool isText = file.extension() == ".yaml" || file.extension() == ".csv";
    std::string bytes = Read(trial.ContentFolder() / file);
    Require(bytes.size() > SIGNATURE_BYTES, "the content has no " + file.string());
    switch (damage) {
        case Damage::Missing: return fs::remove(trial.ContentFolder() / file);
        case Damage::CutShort: bytes.resize(trial.Below(bytes.size() * 9 / 10)); break;
        case Damage::Garbled:
            std::generate(bytes.begin() + (isText ? 0 : SIGNATURE_BYTES), bytes.end(),
                          [&] { return trial.Below(256); });
            break;
        case Damage::Scratched: Scratch(trial, bytes, isText); break;
    }
    trial.WriteContent(file, bytes);
    return damage == Damage::Garbled || (damage == Damage::CutShort && !isText);
}

/// A file goes by its address, but a scenario's tables by its number and a voice by its cue.
std::string NameInErrors(const fs::path& file) {
    if (file.string().starts_with("Tables/")) {
        return Format("{0:D5}", TOUR);
    }
    return file.string().starts_with("Audio/Voice/") ? file.stem() : fs::path(file).replace_extension();
}

void TakeTour(Drive::Driver& game, bool draws) {
    try {
        game.Wait(1);
        game.StartScenario(TOUR);
        for (int second = 0; second < 2 * TOUR_SECONDS && !game.HasQuit(); ++second) {
            game.Wait(1);
            if (draws && second % TOUR_SECONDS == 2) {
                game.Capture();
            }
            game.Tap({0.5f, 0.5f});
        }
    } catch (const Drive::StepFailed&) {
        Require(game.HasQuit(), "the game neither starts nor gives up");
    }
}

} // namespace

void PlayDamagedContent(Trial& trial) {
    // Both change from one seed to the next, so that a short run sees some of each.
    const size_t round = trial.Seed() / std::size(FILES);
    const size_t index = trial.Seed() % std::size(FILES);
    const fs::path file = FILES[index];
    const auto damage = static_cast<Damage>((round + index) % DAMAGES);

    MirrorContent(trial);
    trial.WriteContent(Format("Tables/ScenarioData{0:D5}.csv", TOUR), TOUR_LINES);
    trial.WriteContent(Format("Tables/SequenceData{0:D5}.csv", TOUR), TOUR_ROWS);
    const bool canTell = Inflict(trial, file, damage);

    Drive::DriverOptions options = trial.GameOptions();
    options.launch.contentFolder = trial.ContentFolder();
    options.launch.width /= 4;
    options.launch.height /= 4;
    Drive::Driver game(options);
    TakeTour(game, damage == Damage::Scratched);

    const std::string name = NameInErrors(file);
    const auto namesFile = [&name](const Drive::Driver::LogLine& line) {
        return line.kind >= Engine::LogKind::Error && line.text.find(name) != std::string::npos;
    };
    Require(!canTell || std::ranges::any_of(game.LogLines(), namesFile),
            Format("no error names {0} ({1})", file.string(), damage));
}

} // namespace Stress
