// The bundled content as a whole: every file loads, and whatever one of them names is there.

#include <fstream>
#include <regex>
#include <set>

#include "audio/voice_loader.h"
#include "commands/choice_command.h"
#include "commands/scene_commands.h"
#include "commands/text_command.h"
#include "data/data_manager.h"
#include "data/localize/localize_data.h"
#include "data/story/chapter_checker.h"
#include "data/tables/sound_tables.h"
#include "devtools/debug_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/desktop_system.h"
#include "engine/render/gltf/document.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/object_tree_reader.h"
#include "engine/scene/prefab.h"
#include "foundation/camera/time_specification_camera_data.h"
#include "ingame/stage/preloaded_assets.h"
#include "scenario/engine/timeline_data_reader.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

using Categories = ScenarioListData::Categories;
using PreloadTypes = ISequenceCommand::PreloadTypes;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

constexpr int LAST_SCENARIO = 25330;

Engine::AssetStore& Store() {
    return Engine::Service<Engine::AssetStore>();
}

const GeneralDataController& General() {
    return DataManager::Instance()->GeneralData();
}

/// The scenarios that a command can lead to; -1 stands for the title.
std::vector<int> DestinationsOf(const ISequenceCommand& command) {
    if (const auto* special = dynamic_cast<const BaseCommandSceneTo*>(&command)) {
        return {special->NextScquenceID};
    }
    if (const auto* jump = dynamic_cast<const CommandChangeSequence*>(&command)) {
        return {jump->ID};
    }
    if (const auto* change = dynamic_cast<const CommandCharaChange*>(&command)) {
        return {change->NextScenarioID};
    }
    if (const auto* end = dynamic_cast<const CommandEndInGame*>(&command)) {
        return {end->NextScenarioAfterContinue};
    }
    std::vector<int> destinations;
    const auto* choice = dynamic_cast<const CommandSelection*>(&command);
    if (choice && choice->SelectionMode == SelectionDefines::Modes::Normal) {
        for (const SelectionOptions& option : choice->ShownOptions()) {
            destinations.push_back(option.NextSequenceIndex);
        }
    }
    return destinations;
}

bool HasWhatItPreloads(const ISequenceCommand& command) {
    using Engine::Assets::Exists;
    const int index = command.PreloadIndex();
    switch (command.PreloadType()) {
        case PreloadTypes::BgmSimple:
        case PreloadTypes::SoundEffect:
            return Exists<Engine::AudioClip>(dynamic_cast<const ISoundCommand&>(command).GetFilePath());
        case PreloadTypes::BgmAdvanced: return Engine::Assets::Load<BgmData>("Audio/BgmData")->FindByID(index);
        case PreloadTypes::FocusUp:
        case PreloadTypes::FlashBack: return Exists<Engine::Texture>(Format(EVENT_PICTURE_ADDRESS, index));
        case PreloadTypes::BokeSphere: return Exists<Engine::Prefab>(Format("Prefabs/{0}", index));
        case PreloadTypes::MemoryChara: return Exists<Engine::Prefab>(Format("MemoryChara/{0}", index));
        case PreloadTypes::StageScene: return !SceneNameDefine::NameOf(static_cast<SceneDefine>(index)).empty();
        default: return true;
    }
}

class ContentTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Boot();
        for (const ScenarioListData::Info& info : General().ScenarioList()) {
            TimelineDataReader reader;
            reader.LoadScenrario(info.Index);
            m_scenarios[info.Index] = reader.CommandList();
        }
    }

    static bool IsStory(int id) { return General().GetScenarioInfo(id).Category != Categories::Test; }

    std::map<int, std::vector<std::shared_ptr<ISequenceCommand>>> m_scenarios;
};

TEST_F(ContentTest, EverySceneLoads) {
    for (const std::string_view name : SceneNameDefine::Names) {
        try {
            Engine::ObjectTreeReader(Store()).ReadScene(Store().Open(Format("Scenes/{0}", name), ".yaml").ReadYaml());
        } catch (const Engine::ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// A load only checks a picture's chunks; its pixels are first decoded when it is drawn.
TEST_F(ContentTest, EveryPictureDecodes) {
    int pictures = 0;
    const auto decodes = [&pictures](std::span<const std::uint8_t> file, const std::filesystem::path& name) {
        ++pictures;
        try {
            static_cast<void>(Engine::Image::Decode(file));
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::BundledContentFolder())) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".png" && path.extension() != ".glb") {
            continue;
        }
        std::ifstream stream(path, std::ios::binary);
        const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(stream), {}};
        if (path.extension() == ".png") {
            decodes(file, path);
            continue;
        }
        const Engine::Gltf::Document model(file, path.parent_path());
        for (int image = 0; image < std::ssize(model.Model().images); ++image) {
            decodes(model.ImageFile(image), path);
        }
    }
    EXPECT_GT(pictures, 0);
}

TEST_F(ContentTest, EveryScenarioIsListedAndConvertsRowForRow) {
    EXPECT_EQ(Store().List("Tables", ".csv").size(), 2 * m_scenarios.size());
    for (const auto& [id, commands] : m_scenarios) {
        SequenceTable rows;
        rows.Load(id);
        EXPECT_EQ(std::ssize(commands), rows.GetCount()) << id;
        for (const auto& command : commands) {
            EXPECT_TRUE(!command->IsNeedPreload() || HasWhatItPreloads(*command))
                << id << ": " << command->CreateDescriptionText();
        }
    }
}

TEST_F(ContentTest, EveryLineIsInFourLanguagesAndTheSpokenOnesAreVoiced) {
    for (const auto& [id, commands] : m_scenarios) {
        ScenarioTextTable lines;
        lines.Load(id);
        for (const auto& command : commands) {
            const auto* text = dynamic_cast<const CommandText*>(command.get());
            if (!text) {
                continue;
            }
            SCOPED_TRACE(Format("scenario {0}, line {1}", id, text->TextIndex));
            const ScenarioTableData::Param& line = *lines.GetData(text->TextIndex);
            EXPECT_THAT((std::array{line.TextJp, line.TextEg, line.TextChS, line.TextChT}), Each(Not(IsEmpty())));
            if (!line.Voice.empty() || (IsStory(id) && !text->IsMonologue())) {
                const std::string voice = VoiceLoader::CreateFilePath(text->Chara, line.Voice);
                EXPECT_TRUE(Engine::Assets::Exists<Engine::AudioClip>(voice)) << voice;
            }
        }
    }
}

TEST_F(ContentTest, ANewGameLeadsToEveryScenarioOfTheStoryAndToNoDeadEnd) {
    std::set<int> reached;
    for (std::vector<int> ahead{General().GetNewGameSqid()}; !ahead.empty();) {
        const int id = ahead.back();
        ahead.pop_back();
        ASSERT_TRUE(m_scenarios.contains(id)) << id;
        if (reached.insert(id).second) {
            for (const auto& command : m_scenarios[id]) {
                std::ranges::copy(DestinationsOf(*command), std::back_inserter(ahead));
            }
        }
    }
    for (const auto& [id, commands] : m_scenarios) {
        if (IsStory(id)) {
            EXPECT_THAT(reached, Contains(id));
            const auto last = std::find_if(commands.rbegin(), commands.rend(),
                                           [](const auto& command) { return !command->IsLogic(); });
            EXPECT_THAT(DestinationsOf(**last), Not(IsEmpty())) << id;
        }
    }
}

TEST_F(ContentTest, AChoiceIsNeverSkipped) {
    for (const auto& [id, commands] : m_scenarios) {
        if (IsStory(id) && std::ranges::count(commands, CommandTypes::Selection, &ISequenceCommand::Type) > 0) {
            EXPECT_EQ(General().GetScenarioInfo(id).SkipMode, ScenarioListData::SkipModes::Never) << id;
        }
    }
}

TEST_F(ContentTest, CameraDataNamesCommandsThatExistAndLetsThePlayerTurnFromTheStart) {
    using Brannock::SequenceCameraTransforms;
    using Brannock::TimeSpecificationCameraData;
    const auto moves = Engine::Assets::Load<SequenceCameraTransforms>(SequenceCameraTransforms::ADDRESS);
    const auto tracks = Engine::Assets::Load<TimeSpecificationCameraData>(TimeSpecificationCameraData::ADDRESS);
    const auto expectCommand = [this](const auto& entry) {
        const auto scenario = m_scenarios.find(entry.SequenceIndex);
        EXPECT_TRUE(scenario != m_scenarios.end() && entry.Line < std::ssize(scenario->second))
            << entry.SequenceIndex << ", line " << entry.Line;
    };
    std::ranges::for_each(moves->Transforms, expectCommand);
    std::ranges::for_each(tracks->Settings, expectCommand);

    for (const auto& [id, commands] : m_scenarios) {
        const auto firstText = std::ranges::find(commands, CommandTypes::Text, &ISequenceCommand::Type);
        if (IsStory(id) && firstText != commands.end()) {
            const auto first = std::ranges::find(moves->Transforms, id,
                                                 &SequenceCameraTransforms::SequenceCameraTransform::SequenceIndex);
            ASSERT_NE(first, moves->Transforms.end()) << id;
            EXPECT_LE(first->Line, firstText - commands.begin()) << id;
            EXPECT_GT(first->AllowRotation.x, 0) << id;
        }
    }
}

TEST_F(ContentTest, EveryStringIsInFourLanguagesAndEveryKeyHasOne) {
    std::set<std::string> keys;
    const auto strings = Engine::Assets::Load<LocalizeData>("Localize/LocalizeData");
    for (const LocalizeData::Param& row : strings->param) {
        EXPECT_THAT((std::array{row.Japanese, row.English, row.SimplifiedChinese, row.TraditionalChinese}),
                    Each(Not(IsEmpty())))
            << row.KEY;
        keys.insert(row.KEY);
    }
    for (const auto& row : Engine::Assets::Load<LocalizeSpriteSet>("Localize/LocalizeSpriteSet")->param) {
        keys.insert(row.KEY);
    }

    const std::regex named(R"(_localizeKey: *([\w.]+))");
    const std::filesystem::path root = Store().Open("Preload", ".yaml").path.parent_path();
    for (const std::string_view folder : {"Scenes", "Prefabs"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder)) {
            std::ifstream stream(file.path());
            std::smatch match;
            for (std::string line; std::getline(stream, line);) {
                EXPECT_TRUE(!std::regex_search(line, match, named) || keys.contains(match[1])) << file << line;
            }
        }
    }
    for (const auto& [id, commands] : m_scenarios) {
        EXPECT_TRUE(!IsStory(id) || keys.contains(ChapterChecker::GetChapterLocalizeKey(id))) << id;
    }
    for (const NewGameData::ChapterSetting& bonus : General().NewGameLists().ChaptersSpecial) {
        EXPECT_TRUE(keys.contains(ChapterChecker::GetSpecialSceneLocalizeKey(bonus.Index))) << bonus.Index;
    }
}

TEST_F(ContentTest, EveryScenarioOfTheStoryHasItsChapterAndItsPictures) {
    for (const auto& [id, commands] : m_scenarios) {
        if (IsStory(id)) {
            const NewGameData::ChapterSetting* chapter = DataManager::Instance()->GetChapterData(id);
            ASSERT_NE(chapter, nullptr) << id;
            EXPECT_EQ(ChapterChecker::GetChapterLocalizeKey(chapter->StartSqid),
                      ChapterChecker::GetChapterLocalizeKey(id));
            EXPECT_NE(chapter->SpriteLoadScreen, nullptr) << id;
            EXPECT_NE(General().GetScenarioInfo(id).SaveThumbnail, nullptr) << id;
        }
    }
}

TEST_F(ContentTest, SuperAutoPlaysTheWholeStory) {
    const auto isPlayed = [this](int id) { return CountLogged(Format("Start Loading scenario '{0}'", id)) > 0; };
    DebugManager::Instance()->SetSuperAutoMode(true);
    Game().StartScenario(General().GetNewGameSqid());
    for (int minutes = 0; minutes < 60 && !isPlayed(LAST_SCENARIO); ++minutes) {
        Game().Wait(60);
    }
    for (const auto& [id, commands] : m_scenarios) {
        EXPECT_TRUE(!IsStory(id) || isPlayed(id)) << id;
    }
}

} // namespace
} // namespace Halvern
