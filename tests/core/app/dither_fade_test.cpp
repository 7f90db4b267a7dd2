#include "core/app/dither_fade.h"

#include "support/world_test.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class DitherFadeTest : public Testing::WorldTest {
protected:
    float Alpha() const { return material->GetFloat("_Alpha"); }

    Ref<GameObject> object = GameObject::Create("Model");
    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>();
    DitherFade fade{object, material};
    int ends = 0;
    DitherFade::EndAction countEnd = [this] { ++ends; };
};

TEST_F(DitherFadeTest, ASteppedFadeCallsBackBeforeItsLastWrite) {
    float alphaAtEnd = -1;
    fade.StartFade(0, 1, [&] { alphaAtEnd = Alpha(); });
    std::vector<float> written;
    for (int step = 0; step < 4; ++step) {
        fade.Update(0.25f);
        written.push_back(Alpha());
    }
    EXPECT_THAT(written, ElementsAre(0.75f, 0.5f, 0.25f, 0));
    EXPECT_EQ(alphaAtEnd, 0.25f);

    fade.StartFade(1, 0, countEnd);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(DitherFadeTest, SelfDrivenFadesQueueAndTakeTheLatestValues) {
    fade.StartFadeRoutine(1, 0, 0.5f, countEnd);
    fade.StartFadeRoutine(0, 0.8f, 0.5f, countEnd);
    Step(16);
    EXPECT_THAT(Alpha(), FloatNear(0.4f, 0.01f));
    StepSeconds(0.5f);
    EXPECT_EQ(ends, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(ends, 2);
    EXPECT_FLOAT_EQ(Alpha(), 0.8f);
}

TEST_F(DitherFadeTest, ACancelledFadeNeitherCallsBackNorHoldsUpTheNext) {
    Subscription first = fade.StartFadeRoutine(0, 1, countEnd);
    Step(5);
    first.Dispose();
    fade.StartFadeRoutine(0.5f, 0, countEnd);
    Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Alpha(), 0.5f);

    fade.StartFadeRoutine(1, 0.1f, countEnd);
    object->Destroy();
    StepSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(DitherFadeTest, WithoutMaterialsItStillCallsBack) {
    DitherFade empty(object);
    empty.StartFadeRoutine(0, 0.1f, countEnd);
    StepSeconds(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(empty.GetModelOutlineSize(), 0);
}

} // namespace
} // namespace Halvern
