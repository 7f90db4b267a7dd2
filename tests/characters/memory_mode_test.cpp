/*
 * Checks memory mode, in which separate figures take the place of the cast. Rows or direct calls
 * to the manager load, place and fade the figures, and naming a talker makes the matching figure
 * tremble about her place. The tests also check that leaving the mode gives back the cast's
 * animation limit and drops both figures and unfinished loads.
 */
#include "characters/memory/memory_mode_manager.h"
#include "scenario/messages/message_player.h"
#include "support/chara_test.h"

namespace Testing {
namespace {

using namespace Halvern;
using testing::ElementsAre;
using testing::HasSubstr;

class MemoryModeTest : public CharaTest {
protected:
    static MemoryModeManager& Memory() { return Player().MemoryModeProcessor(); }
    // Gives an empty reference when no figure of that character is loaded, which the tests also
    // use to show that one is gone.
    static Ref<AdvMemoryChara> Figure(int id) { return Memory().FindCharaType(static_cast<CharaID>(id)); }

    // Waits for the load to finish. A test that needs a load still pending calls the manager
    // itself.
    void Load(std::vector<int> ids) {
        Memory().Load(std::move(ids));
        Game().WaitUntil([] { return !Memory().IsLoading(); }, "the figures");
    }

    // Any change of position within five frames counts, so a figure must not be on the move for
    // another reason.
    bool Trembles(int id) {
        const Vector3 before = Figure(id)->Transform()->Position();
        Game().WaitFrames(5);
        return Figure(id)->Transform()->Position() != before;
    }
};

TEST_F(MemoryModeTest, TheSpeakerTremblesWhereSheWasLastPut) {
    // The first two floats are an angle and a distance: 0 and 2 give (0, 0, 2), and 90 and 5 below
    // give x = 5.
    Stage("MemoryStart\nMemoryCharaOn,1 300 400,0\nMemoryCharaTransform,300 1 1 0,0 2 0 0 0");
    EXPECT_THAT(Figure(10300)->Transform()->Position(), IsAt(Vector3(0.0f, 0.0f, 2.0f)));
    Memory().SetTalkChara(CharaID::BELCOTE_S);
    EXPECT_TRUE(Trembles(300));
    EXPECT_FALSE(Trembles(400));

    Row(CommandTypes::MemoryCharaTransform, {300, 0, 1, 0}, {90, 5, 0, 0, 0});
    Game().WaitFrames(5);
    Memory().SetTalkChara(CharaID::BELCOTE);
    EXPECT_TRUE(Trembles(300));
    // The tremble must swing about the new place, staying within 0.1 of it, and not pull her back
    // to the old one.
    EXPECT_NEAR(Figure(300)->Transform()->Position().x, 5.0f, 0.1f);

    // This move goes through a dip. She keeps still while it lasts and trembles again once it is
    // over.
    Row(CommandTypes::MemoryCharaTransform, {300, 1, 1, 0}, {0, 5, 0, 0, 0});
    Memory().SetTalkChara(CharaID::BELCOTE);
    EXPECT_FALSE(Trembles(300));
    Game().Wait(0.7f);
    EXPECT_TRUE(Trembles(300));
    Memory().SetTalkChara(CharaID::BASE);
    EXPECT_FALSE(Trembles(300));
}

TEST_F(MemoryModeTest, OneWhoHasStoppedTalkingDoesNotTrembleAfterALaterDip) {
    Stage("MemoryStart\nMemoryCharaOn,1 400,0", "MemoryCharaOn,1 300,0.5");
    Memory().SetTalkChara(CharaID::BELCOTE);
    // Outlasts the fade-in of 0.5 seconds. Being named during that fade does not set her trembling
    // afterwards.
    Game().Wait(0.6f);
    EXPECT_FALSE(Trembles(300));

    Memory().SetTalkChara(CharaID::ONDRY);
    Row(CommandTypes::MemoryCharaTransform, {300, 1, 1, 0}, {0, 3, 0, 0, 0});
    Game().Wait(0.7f);
    EXPECT_FALSE(Trembles(300));
    EXPECT_TRUE(Trembles(400));
}

TEST_F(MemoryModeTest, TheEndRestoresTheLimitAndDropsFiguresAndPendingLoads) {
    // The second start finds the limit already lifted; the end must nevertheless restore the limit
    // that held before the first.
    Stage("", "MemoryStart\nMemoryStart,2\nMemoryCharaOn,1 300,0");
    EXPECT_FALSE(Cast().IsLimitAnimatableChara());
    EXPECT_TRUE(Player().MessageProcessor().IsMemoryMode());
    const Ref<AdvMemoryChara> figure = Figure(300);
    Memory().Load({300, 400});

    Row(CommandTypes::MemoryEnd);
    Game().Wait(1.0f);
    EXPECT_TRUE(Cast().IsLimitAnimatableChara());
    EXPECT_FALSE(Player().MessageProcessor().IsMemoryMode());
    EXPECT_FALSE(figure);
    EXPECT_FALSE(Figure(400));
}

TEST_F(MemoryModeTest, UnloadingOneCostumeKeepsTheOther) {
    // Gives the same character a second costume. The loads below drop first 300 and then 301 while
    // both are present, and the lookup by 300 must find whichever is left.
    m_content.Write("MemoryChara/301.yaml", "prefab: MemoryChara/300");
    Stage("");
    Load({300});
    Load({301});
    Load({301, 300});
    Load({301, 400});
    EXPECT_EQ(Figure(300)->LoadedID(), 301);
    Load({300, 301});
    Load({300, 400});
    EXPECT_EQ(Figure(300)->LoadedID(), 300);
}

TEST_F(MemoryModeTest, AFigureWithoutAMaterialStillFinishesItsFade) {
    m_content.Write("MemoryChara/2000.yaml", "components: {AdvMemoryChara: }");
    Stage("MemoryCharaOn,1 2000,0", "MemoryCharaOff,1 2000,0.2");
    // The missing renderer is reported, but the figure stays usable: the fade-out must still run
    // its time and switch her off.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Memory Chara does NOT have Renderer!")));
    EXPECT_TRUE(Figure(2000)->IsActive());
    Game().Wait(0.3f);
    EXPECT_FALSE(Figure(2000)->IsActive());
}

} // namespace
} // namespace Testing
