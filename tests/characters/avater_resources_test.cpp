/*
 * Checks how the player's avatar, a body and hands with a loader each, follows a change of
 * character: fade out, unload, load, fade in. A test asks LocalData for a character and steps the
 * world. The controller raises one event before it unloads and another when a request is answered,
 * and m_events keeps their order. Events pile up over several requests, so a check of a single
 * change clears them first.
 */
#include "characters/avatar/player_avater_resource_controller.h"
#include "data/local_data.h"
#include "engine/assets/assets.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AvaterResourcesTest : public Testing::WorldTest {
protected:
    void SetUp() override {
        LoadScene(R"(
  - {name: Data, components: {LocalData: {enabled: false}}}
  - name: Avater
    components: {PlayerAvaterResourceController: {_avaterLoaders: [Body, Hands]}}
    children:
      - {name: Body, components: {AvaterBodyLoader: {}}}
      - {name: Hands, components: {AvaterHandLoader: {}}}
)");
        m_resources = Engine::Scenes::Find<PlayerAvaterResourceController>();
        m_resources->OnBeforeUnloadAvater().Subscribe(m_owner, [this] { m_events.push_back("unload"); });
        m_resources->OnAfterAvaterLoaded().Subscribe(m_owner, [this] { m_events.push_back("loaded"); });
        Step();
    }

    void Become(CharaID id) {
        LocalData::Instance()->ChangeCharacter(id);
        // Two seconds cover a whole change, with both fades and the load.
        StepSeconds(2.0f);
    }

    int HandVariants() const { return m_resources->HandLoader()->Object().ChildCount(); }

    bool BodyWears(const std::string& texture) const {
        // Textures are named by character id and type, such as 200Normal for AVERIN.
        return m_resources->BodyObject()
                   ->Object()
                   .GetComponentInChildren<Engine::Renderer>()
                   ->SharedMaterial()
                   ->MainTexture() == Engine::Assets::Load<Engine::Texture>("Models/Characters/Textures/" + texture);
    }

    Ref<PlayerAvaterResourceController> m_resources;
    std::vector<std::string> m_events;
};

TEST_F(AvaterResourcesTest, EveryMainCharacterCanBePlayed) {
    for (int id = 200; id <= 1100; id += 100) {
        Become(static_cast<CharaID>(id));
        EXPECT_EQ(m_resources->BodyObject()->MaterialAlpha(), 1.0f) << id;
        EXPECT_FALSE(m_resources->HandObject()->IsVisible()) << id;
    }
    EXPECT_FALSE(m_log.Has("OOPS"));

    m_events.clear();
    // UNKNOWN leaves no avatar: the old one goes, nothing replaces it, and the request is still
    // answered by a loaded event.
    Become(CharaID::UNKNOWN);
    EXPECT_FALSE(m_resources->HasBody());
    EXPECT_EQ(HandVariants(), 0);
    EXPECT_THAT(m_events, ElementsAre("unload", "loaded"));
}

TEST_F(AvaterResourcesTest, ARequestAtAnyMomentOfAChangeIsServedAndAnswered) {
    // Steps of 3 from 0 to 69 drop the second request into 24 different moments of the change to
    // BELCOTE.
    for (int frames = 0; frames < 70; frames += 3) {
        Become(CharaID::ONDRY);
        LocalData::Instance()->ChangeCharacter(CharaID::BELCOTE);
        Step(frames);
        m_events.clear();
        Become(CharaID::AVERIN);
        EXPECT_EQ(HandVariants(), 2) << frames;
        EXPECT_THAT(m_events, testing::Contains("loaded")) << frames;
        EXPECT_FALSE(m_resources->IsBusyChangingFade()) << frames;
    }
}

TEST_F(AvaterResourcesTest, ARequestOutsideTheLoadOfARunningChangeIsAnsweredAtOnceAndTheLatestIsLoaded) {
    using Moment = std::function<bool()>;
    // A moment is told from the events since the last clear: unload alone means fading out, and
    // two events with a fade still running mean fading in.
    const std::pair<std::string, Moment> MOMENTS[] = {
        {"fading out", [this] { return m_events == std::vector<std::string>{"unload"}; }},
        {"fading in", [this] { return m_events.size() == 2 && m_resources->IsBusyChangingFade(); }},
    };
    for (const auto& [name, isAt] : MOMENTS) {
        Become(CharaID::ONDRY);
        m_events.clear();
        LocalData::Instance()->ChangeCharacter(CharaID::BELCOTE);
        // Gives up after 120 frames, so a moment that is not reached fails the assertion below
        // instead of hanging.
        for (int frame = 0; frame < 120 && !isAt(); ++frame) {
            Step();
        }
        ASSERT_TRUE(isAt()) << name;
        ASSERT_FALSE(m_resources->IsBusyLoading()) << name;
        m_events.clear();
        LocalData::Instance()->ChangeCharacter(CharaID::AVERIN);
        // Checked with no step in between, so the answer came from within ChangeCharacter; the
        // load of AVERIN itself follows later.
        EXPECT_THAT(m_events, ElementsAre("loaded")) << name;
        StepSeconds(2.0f);
        EXPECT_FALSE(m_resources->IsBusyChangingFade()) << name;
        EXPECT_EQ(m_events.back(), "loaded") << name;
        EXPECT_TRUE(BodyWears("200Normal")) << name;
    }

    LocalData::Instance()->ChangeCharacter(CharaID::BELCOTE);
    while (!m_resources->IsBusyLoading()) {
        Step();
    }
    m_events.clear();
    LocalData::Instance()->ChangeCharacter(CharaID::ONDRY);
    EXPECT_THAT(m_events, ElementsAre()) << "the load under way answers it";
    StepSeconds(3.0f);
    // The load of BELCOTE ends with the first event, and then ONDRY gets a whole change of its
    // own.
    EXPECT_THAT(m_events, ElementsAre("loaded", "unload", "loaded"));
}

TEST_F(AvaterResourcesTest, AChangeEndsWhenHiddenInterruptedOrWithoutASetting) {
    // While the object is inactive the change still has to finish, and the body must not come back
    // half faded.
    m_resources->Object().SetActive(false);
    Become(CharaID::AVERIN);
    m_resources->Object().SetActive(true);
    EXPECT_EQ(m_resources->BodyObject()->MaterialAlpha(), 1.0f);

    LocalData::Instance()->ChangeCharacter(CharaID::DOG);
    Step(5);
    // Five steps in, the body is still fading out. This fade-in replaces that fade, and the change
    // has to go on to the unload regardless.
    m_resources->BodyObject()->StartFadeIn();
    StepSeconds(1.0f);
    EXPECT_FALSE(m_resources->HasBody());
    EXPECT_THAT(m_events, ElementsAre("loaded", "unload", "loaded"));
    EXPECT_TRUE(m_log.Has("OOPS on Halvern.PlayerAvaterResourceController: Avater Setting of 'DOG' does not exist."));
}

TEST_F(AvaterResourcesTest, TheLastOfTwoFadesInOneFrameWins) {
    Become(CharaID::AVERIN);
    BaseAvaterObject& body = *m_resources->BodyObject();
    body.StartFadeOut();
    body.StartFadeIn();
    StepSeconds(0.5f);
    EXPECT_EQ(body.MaterialAlpha(), 1.0f);

    body.StartFadeOut();
    // Eight steps take the fade about half way.
    Step(8);
    EXPECT_NEAR(body.MaterialAlpha(), 0.5f, 0.1f);
    body.StartFadeIn(0.0f, {});
    Step();
    EXPECT_NEAR(body.MaterialAlpha(), 0.5f, 0.1f) << "the fade that was running stopped where it stood";
    EXPECT_FALSE(body.IsFading());
}

TEST_F(AvaterResourcesTest, AFadeOfNoLengthLeavesTheAlphaAndCallsBackAtTheEndOfItsFirstStep) {
    Become(CharaID::AVERIN);
    BaseAvaterObject& hands = *m_resources->HandObject();
    // Fading in and out again leaves the hands visible at an alpha of 0, so the fade-in below has
    // something to do.
    hands.StartFadeIn();
    StepSeconds(0.5f);
    hands.StartFadeOut();
    StepSeconds(0.5f);
    ASSERT_TRUE(hands.IsVisible());
    BaseAvaterObject& body = *m_resources->BodyObject();
    ASSERT_EQ(body.MaterialAlpha(), 1.0f);

    std::string calls;
    hands.StartFadeIn(0.0f, [&] { calls += "hands "; });
    body.StartFadeOut(0.0f, [&] { calls += "body "; });
    EXPECT_EQ(calls, "");
    // Both callbacks come in this step, in the order of the calls, and the next step does not
    // repeat them.
    Step();
    EXPECT_EQ(calls, "hands body ");
    EXPECT_EQ(hands.MaterialAlpha(), 0.0f);
    EXPECT_EQ(body.MaterialAlpha(), 1.0f);
    Step();
    EXPECT_EQ(calls, "hands body ");

    // The body is at an alpha of 1 already, so there is nothing to fade: the call returns false
    // and runs the callback at once.
    EXPECT_FALSE(body.StartFadeIn(0.0f, [&] { calls += "shown"; }));
    EXPECT_EQ(calls, "hands body shown");
}

TEST_F(AvaterResourcesTest, HandVariantsCrossFadeAndABadOneChangesNothing) {
    m_resources->HandLoader()->IsFadeInOnNew = true;
    Become(CharaID::AVERIN);
    // Keeps hold of the first variant, since HandObject() gives another one after the change.
    const Ref<AvaterHandObject> bare = m_resources->HandObject();
    m_resources->HandLoader()->ChangeCurrentAvaterType(1);
    // AVERIN has two variants, types 0 and 1. Type 2 is refused with an error, and type 1 goes on
    // fading in.
    m_resources->HandLoader()->ChangeCurrentAvaterType(2);
    StepSeconds(0.5f);

    EXPECT_EQ(bare->MaterialAlpha(), 0.0f);
    EXPECT_EQ(m_resources->HandObject()->MaterialAlpha(), 1.0f);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("type 2 is not loaded")));
}

TEST_F(AvaterResourcesTest, ANewAvatarWearsTheTextureOfTheStageOrItsException) {
    using enum AdvCharaTextureData::TextureType;
    // Set before either avatar loads. ONDRY has an entry of its own and gets Mono, while AVERIN
    // falls back to Night.
    m_resources->SetTextureSetting(AdvCharaTextureSettings{Night, {{CharaID::ONDRY, Mono}}});
    Become(CharaID::AVERIN);
    EXPECT_TRUE(BodyWears("200Night"));
    Become(CharaID::ONDRY);
    EXPECT_TRUE(BodyWears("400Mono"));
}

} // namespace
} // namespace Halvern
