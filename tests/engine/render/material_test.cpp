/*
 * Checks how a renderer keeps shared materials apart from its own copies, and how pictures become
 * textures and sprites. Tests write small content files, load them by address without an extension
 * and compare the result. A failed load is expected to give null and one logged error.
 */
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using MaterialTest = Testing::WorldTest;
using TextureTest = Testing::WorldTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(MaterialTest, ARendererCopiesItsMaterialsOnceAndLeavesTheSharedOnesAlone) {
    m_content.Write("Skin.yaml", "{_Alpha: 0.5, _OutlineColor: '#F00'}");
    const auto renderer =
        LoadScene("- {name: A, components: {MeshRenderer: {m_materials: [Skin, ~]}}}")->Find<Renderer>();
    const auto shared = Assets::Load<Material>("Skin");
    EXPECT_EQ(renderer->SharedMaterial(), shared);

    // The first call replaces the renderer's slots with copies, and the empty second slot stays
    // null.
    const auto own = renderer->OwnMaterial();
    own->SetFloat("_Alpha", 1);
    EXPECT_THAT(renderer->Materials(), ElementsAre(own, nullptr));
    EXPECT_EQ(own->GetColor("_OutlineColor"), Colors::RED);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 0.5f);

    // Setting a shared material has to end the earlier ownership, or the next call would hand out
    // the shared one uncopied.
    renderer->SetSharedMaterial(shared);
    EXPECT_NE(renderer->OwnMaterial(), shared);
}

TEST_F(TextureTest, SettingsBesideAPictureApplyToItsSprite) {
    Image(40, 20).SavePng(m_content.Path() / "Bare.png");
    Image(40, 20).SavePng(m_content.Path() / "Panel.png");
    m_content.Write("Panel.yaml", "{texture: Panel, pixelsPerUnit: 10}");
    // Without settings 100 pixels make a unit, so 40 pixels give 0.4; at 10 pixels per unit they
    // give 4.
    EXPECT_EQ(Assets::Load<Sprite>("Bare")->Size(), Vector2(0.4f, 0.2f));
    EXPECT_EQ(Assets::Load<Sprite>("Panel")->Size(), Vector2(4, 2));
}

TEST_F(TextureTest, AFaultyPictureFailsItsLoadByName) {
    Image(64, 64).SavePng(m_content.Path() / "Good.png");
    const std::string good = Service<AssetStore>().Open("Good", ".png").ReadBytes();
    constexpr std::size_t WIDTH_OFFSET = 16;
    std::string huge = good;
    // PNG stores the width big-endian, so 64 becomes 65536 + 64 = 65600 while the pixel data stays
    // the same.
    huge[WIDTH_OFFSET + 1] = 1;
    // The pixels lie in the chunk before the last, which is the end marker.
    constexpr std::size_t END_MARKER_BYTES = 12;
    std::string scratched = good;
    // The chunk closes with a four-byte checksum, so stepping back 6 lands in its data.
    scratched[good.size() - END_MARKER_BYTES - 6] ^= 0x10;

    for (const std::string& bytes : {std::string(), std::string("no picture"), good.substr(0, good.size() / 2),
                                     good.substr(0, good.size() - 1), huge, scratched}) {
        m_content.Write("Bad.png", bytes);
        EXPECT_EQ(Assets::Load<Texture>("Bad"), nullptr);
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Bad.png")));
    }
}

} // namespace
} // namespace Engine
