/*
 * Boots the whole game and checks the camera rig and the platform behind it: which layer mode is
 * in force, how swipes turn the view, what happens outside the boundary, and which platform stands
 * in for an unknown headset. Input is scripted through Play, and results are read from the
 * PlayAreaManager singleton. The rig is created by the game, so a test must boot before it calls
 * Rig or Yaw.
 */
#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "core/platform/phone/vr_platform_none.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "engine/platform/xr.h"
#include "engine/render/quality.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

using LayerModes = PlayAreaManager::LayerModes;
using testing::ElementsAre;
using testing::HasSubstr;

class PlayAreaTest : public Testing::GameTest {
protected:
    PlayAreaTest() { m_content.Write("Scenes/020MainTitle.yaml", "objects: []"); }

    static PlayAreaManager& Rig() { return *PlayAreaManager::Instance(); }
    // Measured as a signed difference from zero, so a view turned slightly the other way reads as
    // a small negative number and not as one near 360.
    static float Yaw() { return Engine::DeltaAngle(0, Rig().HeadTransform()->EulerAngles().y); }
};

TEST_F(PlayAreaTest, TheHighestRequestedLayerModeWins) {
    Boot();
    const Engine::Owner a;
    // Held by pointer so that it can be destroyed in mid-test, which withdraws its request without
    // a DisposeLayerMode call.
    auto b = std::make_unique<Engine::Owner>();
    Rig().RequestLayerMode(a, LayerModes::BokeSphere);
    Rig().RequestLayerMode(a, LayerModes::InFade);
    Rig().RequestLayerMode(*b, LayerModes::Nothing);
    Rig().DisposeLayerMode(a, LayerModes::BokeSphere);
    // InFade from one owner and Nothing from the other are still requested here, and Nothing ranks
    // higher.
    EXPECT_EQ(Rig().CurrentLayerMode(), LayerModes::Nothing);
    EXPECT_EQ(Rig().UICamera()->CullingMask(), Engine::LayerMask::Named({"Overlay"}));

    b.reset();
    Game().WaitFrames(1);
    EXPECT_EQ(Rig().CurrentLayerMode(), LayerModes::InFade);
    Rig().DisposeLayerMode(a, LayerModes::InFade);
    EXPECT_TRUE(Rig().EyeCamera()->CullingMask().Contains(Engine::LayerNamed("Environment")));
}

TEST_F(PlayAreaTest, ANumberThatIsNoLayerModeIsLoggedAndChangesNothing) {
    Boot();
    const Engine::Owner a;
    Rig().RequestLayerMode(a, LayerModes::InFade);
    // Three bad numbers, each requested and disposed, make the six errors counted below.
    for (const auto mode : {LayerModes::MAX, static_cast<LayerModes>(9), static_cast<LayerModes>(-1)}) {
        Rig().RequestLayerMode(a, mode);
        Rig().DisposeLayerMode(a, mode);
    }
    EXPECT_EQ(Rig().CurrentLayerMode(), LayerModes::InFade);
    EXPECT_EQ(TakeErrors().size(), 6);
}

TEST_F(PlayAreaTest, TheFlatScreenDrawsThePictureAtItsOwnResolution) {
    Boot();
    EXPECT_EQ(Engine::Quality::RenderScale(), 1.0f);
}

TEST_F(PlayAreaTest, ASwipeDragsTheViewWhichDriftsBackIntoItsRange) {
    Boot();
    VRPlatformNone::Current()->SetLimitRotation({40, 20}, {80, 40});
    Play("swipe 0.5 0.5 0.4 0.5 0.2\nwait 1");
    // A swipe over a tenth of the screen turns the view by 128 * 0.083333 * 0.9, about 9.6
    // degrees.
    EXPECT_NEAR(Yaw(), 128 * 0.083333f * 0.9f, 0.1f);

    // Six tenths of the screen carries the view past 40 while the finger drags, and once released
    // it drifts back to 20.
    Play("swipe 0.9 0.5 0.3 0.5 0.1");
    EXPECT_GT(Yaw(), 40);
    Play("wait 10");
    EXPECT_NEAR(Yaw(), 20, 0.1f);

    // Starting from 20, a reversed swipe of 9.6 degrees ends near 10.4, while an unreversed one
    // would raise the angle.
    GameData::Instance()->ConfigData().CameraHorizontalReverse.SetValue(true);
    Play("swipe 0.5 0.5 0.4 0.5 0.2");
    EXPECT_LT(Yaw(), 12);
}

TEST_F(PlayAreaTest, LeavingThePlayAreaCountsDownToOneRecentre) {
    Boot();
    int recentres = 0;
    GameInputManager::Instance()->OnPositionReset().Subscribe(m_owner, [&recentres] { ++recentres; });
    Rig().SetBoundaryRange(2);
    // Only the horizontal distance counts: 1.4 by 1.4 is about 1.98 from the centre, inside the
    // range of 2 despite the height of 9. The 1.5 by 1.5 used later is about 2.12 and lies
    // outside.
    Rig().CameraAnchorTransform()->SetLocalPosition({1.4f, 9, 1.4f});
    Game().WaitFrames(2);
    EXPECT_FALSE(Rig().IsOutOfBoundary().Value());

    Rig().CameraAnchorTransform()->SetLocalPosition({1.5f, 0, 1.5f});
    // The last wait runs well past zero with the camera still outside, so a countdown that started
    // again would show as a second recentre.
    Play("wait-text in 20 s\nwait-text in 1 s\nwait 5");
    EXPECT_EQ(Rig().CurrentLayerMode(), LayerModes::Minimum);
    EXPECT_EQ(recentres, 1);

    Rig().CameraAnchorTransform()->SetLocalPosition(Vector3(0));
    Play("wait-no-text play area");
    EXPECT_EQ(Rig().CurrentLayerMode(), LayerModes::Normal);
}

TEST_F(PlayAreaTest, AHeadsetWithoutATemplateFallsBackOnThePhone) {
    Launch();
    // Set between Launch and SkipSplash, so that the device name is in place when the game chooses
    // its platform.
    Engine::Service<Engine::XRSettings>() = {.enabled = true, .loadedDeviceName = "Periscope"};
    Game().SkipSplash();

    EXPECT_THAT(TakeErrors(),
                ElementsAre("サポートされていないVR: Periscope", HasSubstr("'<b>Unsupported</b>' is missing")));
    EXPECT_TRUE(VRPlatformNone::Current());
    EXPECT_EQ(GameInputManager::Instance()->CurrentMainHand(), VRDeviceDefine::HandType::Right);
}

} // namespace
} // namespace Halvern
