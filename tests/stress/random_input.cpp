// A player who does anything at all. No exception may be logged, and afterwards the title must still be within reach.

#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/localize/localize_manager.h"
#include "data/story/scenario_list_data.h"
#include "drive/sight.h"
#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/input/input_device.h"
#include "engine/text/visible_text.h"
#include "stress/trial.h"

namespace Stress {
namespace {

using namespace Halvern;
using Engine::KeyCode;
using Engine::Screen::PointAt;

constexpr int FULL_MINUTES = 10;
constexpr int MOST_STEPS_TO_TITLE = 1000;
constexpr int SECOND_FINGER = 1;
constexpr KeyCode KEYS[] = {KeyCode::Escape,    KeyCode::Return,    KeyCode::Space,     KeyCode::UpArrow,
                            KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow};

/// Leaves the saves of a player who has seen everything, with a scenario of the story in every slot.
void CompleteTheGame(Trial& trial) {
    Drive::Driver game(trial.GameOptions());
    game.SkipSplash();
    GameData& data = *GameData::Instance();
    for (int flag = 0; flag < GAME_FLAG_COUNT; ++flag) {
        data.SystemData().SetFlag(static_cast<GameFlags>(flag), true);
    }
    data.SystemData().MakeAllReaded();
    const auto list = Engine::Assets::Load<ScenarioListData>("General/ScenarioList");
    for (int slot = 0; slot < GameData::SAVE_FILE_SLOTS; ++slot) {
        // A save takes its scenario from here, so the ID must be set before each call to Save.
        LocalData::Instance()->SetNextScenarioID(trial.OneOf(list->InfoList).Index);
        Require(data.Save(slot), "cannot prepare the saves");
    }
}

// Keeps one game from the romp to the search for the title, so the search begins in whatever state
// the romp left behind. The trial is held by reference and must outlive it.
class Monkey {
public:
    explicit Monkey(Trial& trial) : m_trial(trial) {}

    void Romp(float seconds) {
        for (double played = 0; played < seconds;) {
            StartUnlessRunning();
            // Read only after a game is sure to be running, so neither starting up nor a new
            // game's clock enters the difference.
            const double before = Engine::Time::UnscaledNow();
            DoAnything();
            played += Engine::Time::UnscaledNow() - before;
            RequireNoException(*m_game);
        }
    }

    void FindTitle() {
        // Half a second of waiting per step makes 500 seconds in all, besides the time that the
        // actions take. A game that quits on the way is started again, and a title reached by that
        // start counts too.
        for (int step = 0; step < MOST_STEPS_TO_TITLE; ++step) {
            StartUnlessRunning();
            if (IsAtTitle()) {
                m_game->Quit();
                RequireNoException(*m_game);
                return;
            }
            HeadForTitle();
            m_game->Wait(0.5f);
            RequireNoException(*m_game);
        }
        // Has to come before Require, which ends the trial and the game with it.
        m_game->Screenshot(m_trial.DataFolder() / "stuck.png");
        Require(false, "the title is out of reach");
    }

private:
    void StartUnlessRunning() {
        ShowSignOfLife();
        if (!m_game || m_game->HasQuit()) {
            // emplace destroys the former driver before it builds the next, so two games never
            // exist at once.
            m_game.emplace(m_trial.GameOptions());
        }
    }

    static bool IsAtTitle() {
        // During start-up there may be no manager yet, so HasInstance must be asked first. A title
        // that is still changing scenes does not count.
        return MasterManager::HasInstance() && MasterManager::Instance()->IsTitleScene() &&
               !MasterManager::Instance()->IsInGame() && !TransitionManager::Instance()->IsChangingScene();
    }

    void DoAnything() {
        // Both points are drawn even for actions that need none. Adding, removing or reordering
        // draws changes what a given seed plays.
        const Vector2 point = m_trial.AnyPoint();
        const Vector2 otherPoint = m_trial.AnyPoint();
        // Of sixteen chances, six are blind taps, three are taps on labels, two are waits and the
        // other five actions have one each.
        switch (m_trial.Below(16)) {
            case 0: return m_game->Swipe(point, otherPoint, m_trial.Between(0, 0.6f));
            case 1: return m_game->Hold(point, m_trial.Between(0, 2));
            case 2: return m_game->Stall(m_trial.Between(0, m_trial.OneIn(10) ? 5 : 0.5f));
            case 3: return m_game->Key(m_trial.OneOf(KEYS));
            case 4: return TapWithSecondFingerDown();
            case 5:
            case 6: return m_game->Wait(m_trial.Between(0, 1.5f));
            case 7:
            case 8:
            case 9: return TapPixel(AnyLabel());
            default: return m_game->Tap(point);
        }
    }

    /// Blind taps seldom find a button, and most buttons have a label.
    Vector2 AnyLabel() {
        const std::vector<Engine::VisibleText> labels = Engine::FindVisibleTexts();
        return labels.empty() ? PointAt(m_trial.AnyPoint()) : m_trial.OneOf(labels).screenPoint;
    }

    void TapPixel(Vector2 pixel) {
        // Labels give pixels counted from the bottom, while Tap wants fractions counted from the
        // top. PointAt({1, 0}) is the top right corner and thus the screen's size: at 1280 by 720,
        // pixel (320, 540) becomes the tap {0.25, 0.25}.
        const Vector2 fraction = pixel / PointAt({1, 0});
        m_game->Tap({fraction.x, 1 - fraction.y});
    }

    /// Opens the menu for a player who has switched the on-screen buttons off.
    void SlideFromTheEdge() { m_game->Swipe({0.02f, 0.5f}, {0.7f, 0.5f}, 0.3f); }

    void TapWithSecondFingerDown() {
        Engine::InputDevice& input = Engine::Service<Engine::InputDevice>();
        const Vector2 pixel = AnyLabel();
        input.PressFinger(SECOND_FINGER, pixel);
        TapPixel(AnyLabel());
        // One time in four the interruption takes the place of the release, so the press never
        // gets a ReleaseFinger of its own.
        m_trial.OneIn(4) ? input.Interrupt() : input.ReleaseFinger(SECOND_FINGER, pixel);
    }

    bool TapIfOffered(std::string_view text) {
        const auto readsSo = [text](const Engine::VisibleText& label) { return label.text == text; };
        const std::optional<Vector2> pixel = Drive::Sight::AimAtText(text);
        // Some label must equal the text in full; a sentence that merely contains the word is not
        // taken for the button.
        if (!pixel || std::ranges::none_of(Engine::FindVisibleTexts(), readsSo)) {
            return false;
        }
        TapPixel(*pixel);
        return true;
    }

    bool FollowSigns() {
        // The romp may have changed the language.
        const auto wordsOf = [](std::string_view key) { return LocalizeManager::Instance()->GetLocalizeString(key); };
        const bool isAskedToLeave = Drive::Sight::SeesText(wordsOf("ConfirmBackTitle"));
        // The order matters, as any_of stops at the first sign it taps. An open question is
        // answered before anything else, with yes only if it is the one about leaving for the
        // title.
        const std::array signs{isAskedToLeave ? "Menu.Yes" : "Menu.No", "Menu.Title", "Overlay.Menu", "Menu.Back"};
        // Each sign is passed over one time in eight, so that a sign which leads nowhere cannot
        // hold the search for ever. All four are passed over once in 4096 tries.
        return std::ranges::any_of(signs, [&](auto key) { return !m_trial.OneIn(8) && TapIfOffered(wordsOf(key)); });
    }

    /// Takes the signposted way where there is one, and otherwise does what a lost player would.
    void HeadForTitle() {
        // Without the manager there are no words to look for, as early in a start.
        if (LocalizeManager::HasInstance() && FollowSigns()) {
            return;
        }
        switch (m_trial.Below(5)) {
            case 0: return m_game->Key(KeyCode::Escape);
            case 1: return TapPixel(AnyLabel());
            case 2: return SlideFromTheEdge();
            default: return m_game->Tap(m_trial.AnyPoint());
        }
    }

    Trial& m_trial;
    std::optional<Drive::Driver> m_game;
};

} // namespace

void PlayRandomInput(Trial& trial) {
    // Odd seeds begin with a completed game and even ones without those saves, so two successive
    // seeds cover both.
    if (trial.Seed() % 2 == 1) {
        CompleteTheGame(trial);
    }
    Monkey monkey(trial);
    monkey.Romp(60.0f * static_cast<float>(trial.Minutes(FULL_MINUTES)));
    monkey.FindTitle();
}

} // namespace Stress
