/*
 * Loads one tiny glTF model through the asset store and checks the objects, mesh, material and
 * animation that come out, in the engine's axes and units. The fixture writes the model and its
 * 40-byte buffer; the fault test then swaps one fragment of the text at a time and expects a
 * fitting complaint. A last test runs a separate store over a folder of sample models from the
 * system, if it is installed.
 */
#include "engine/render/model.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// One triangle that faces +Z, on one bone, with a sparse morph target and an animation.
constexpr std::string_view MODEL = R"({
"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
"nodes": [{"name": "Hips", "children": [1], "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]},
          {"name": "Head"}, {"name": "face", "mesh": 0, "skin": 0}],
"skins": [{"joints": [1]}],
"meshes": [{"extras": {"targetNames": ["smile"]}, "weights": [0.25], "primitives": [
    {"attributes": {"POSITION": 0, "COLOR_0": 0}, "indices": 1, "material": 0, "targets": [{"POSITION": 2}]}]}],
"materials": [{"extensions": {"KHR_materials_unlit": {}}, "doubleSided": true, "extras": {"_Outline": 0.5, "fog": false},
               "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1]}}],
"animations": [{"name": "nod", "samplers": [{"input": 3, "output": 4}, {"input": 3, "output": 3}], "channels": [
    {"sampler": 0, "target": {"node": 1, "path": "translation"}}, {"sampler": 1, "target": {"node": 2, "path": "weights"}}]}],
"accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 1, "componentType": 5121, "count": 3, "type": "SCALAR"},
    {"componentType": 5126, "count": 3, "type": "VEC3", "sparse": {"count": 1,
        "indices": {"bufferView": 1, "byteOffset": 2, "componentType": 5121}, "values": {"bufferView": 0, "byteOffset": 12}}},
    {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "SCALAR"},
    {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3"}],
"bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 4}],
"buffers": [{"uri": "figure.bin", "byteLength": 40}]})";

// The tolerance absorbs the rounding of the quaternion 0.7071068 in the model.
MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

// The accessors reuse the same 40 bytes for several purposes, so a changed byte or offset can
// alter positions, colours, key times and morph deltas at once.
class ModelTest : public Testing::WorldTest {
protected:
    ModelTest() {
        const std::array<float, 9> corners{0, 0, 0, 1, 0, 0, 0, 1, 0};
        const auto bytes = std::bit_cast<std::array<char, sizeof(corners)>>(corners);
        // Bytes 0, 1, 2 are the triangle's indices, and the 2 also serves as the sparse index. The
        // 9 is out of reach of the sound model and names no vertex; the faults that read one byte
        // further depend on it.
        const std::string buffer = std::string(bytes.begin(), bytes.end()) + std::string{0, 1, 2, 9};
        m_content.Write("Cast/figure.bin", buffer);
        // The same valid bytes lie one folder above the model, so the fault that names
        // ../outside.bin fails because of its path and not for want of a file.
        m_content.Write("outside.bin", buffer);
        m_content.Write("Cast/Figure.gltf", MODEL);
    }
};

TEST_F(ModelTest, BecomesAnObjectTreeInLeftHandedSpace) {
    const Ref<GameObject> figure = Assets::Load<Prefab>("Cast/Figure")->Instantiate();
    // Mirroring X changes the Hips' translation (1, 2, 3) to (-1, 2, 3), and Head adds no offset
    // of its own.
    EXPECT_THAT(figure->Find("Hips/Head")->Position(), IsAt(Vector3(-1, 2, 3)));
    // A quarter turn about Y takes +Z to +X in the file, which the mirroring makes -X.
    EXPECT_THAT(figure->Find("Hips")->Forward(), IsAt(-RIGHT));

    const auto face = figure->Find("face")->GetComponent<SkinnedMeshRenderer>();
    const Mesh& mesh = *face->SharedMesh();
    const MeshVertex& corner = mesh.Vertices()->items.at(1);
    EXPECT_EQ(corner.position, -RIGHT);
    // The model has no normals, so this one must be worked out from the triangle, whose winding
    // has to survive the mirroring.
    EXPECT_EQ(corner.normal, FORWARD);
    // COLOR_0 reads the positions as colours: corner 1 is (1, 0, 0), and the missing alpha is
    // filled with 255.
    EXPECT_EQ(corner.color, glm::u8vec4(255, 0, 0, 255));

    EXPECT_EQ(face->FindBlendShape("smile"), 0);
    // Weights go from 0 to 100 in the engine, so the file's 0.25 becomes 25.
    EXPECT_EQ(face->BlendShapeWeight(0), 25);
    MeshVertices smiling;
    mesh.Morph(std::array{100.0f}, smiling);
    // The sparse target moves vertex 2 alone, by the second corner (1, 0, 0). In the file (0, 1,
    // 0) becomes (1, 1, 0), then X is mirrored.
    EXPECT_EQ(smiling.items.at(2).position, Vector3(-1, 1, 0));

    // The face is a sibling of Hips and is skinned to Head, so its bounds rise to 50 only if they
    // follow the bones of this instance.
    figure->Find("Hips")->SetPosition({0, 50, 0});
    EXPECT_NEAR(face->WorldBounds().min.y, 50, 0.01f) << "the copy follows its own bones";

    const Surface& surface = face->SharedMaterial()->Settings();
    EXPECT_EQ(surface.shader, Shader::Unlit);
    EXPECT_EQ(surface.cull, Cull::None);
    EXPECT_EQ(surface.outline, 0.5f);
    EXPECT_FALSE(surface.fog);
    // The file's colour factor is linear, and 0.214 linear is about 0.5 in sRGB.
    EXPECT_NEAR(surface.color.r, 0.5f, 0.01f);
}

TEST_F(ModelTest, GivesItsKeyframesInTheEnginesSpaceAndUnits) {
    const ModelAnimation nod = Assets::Load<ModelAnimations>("Cast/Figure")->All().at(0);
    EXPECT_EQ(nod.name, "nod");
    // The key times are the floats at bytes 8 and 12 of the buffer, 0 and 1.
    EXPECT_EQ(nod.seconds, 1);
    ASSERT_EQ(nod.channels.size(), 2);
    EXPECT_EQ(nod.channels[0].path, "Hips/Head");
    EXPECT_EQ(Vector3(nod.channels[0].values.at(1)), -RIGHT);
    EXPECT_EQ(nod.channels[1].property, ModelChannel::Property::BlendShape);
    // The second sampler uses the key times as its values too, so the last weight is 1, scaled to
    // 100.
    EXPECT_EQ(nod.channels[1].values.at(1).x, 100);
}

TEST_F(ModelTest, AFaultFailsTheLoadWithTheFilesName) {
    struct Fault {
        std::string sound;
        std::string faulty;
        std::string complaint;
    };
    // Each fragment is replaced where it first occurs in the model. Moving the time accessor from
    // byte 8 to 12, for example, reads the times 1, 0, which are out of order. The count of
    // 4000000000000 sits on the accessor without a buffer view, so no view's length can rule it
    // out.
    const std::vector<Fault> faults{
        {R"({"name": "Head"})", R"({"children": [0]})", "tree"},
        {R"("children": [1])", R"("children": [7])", "no node 7"},
        {R"("joints": [1])", R"("joints": [-4])", "no node -4"},
        {R"("material": 0)", R"("material": 3)", "no material 3"},
        {R"("sampler": 1)", R"("sampler": 2)", "no animation sampler 2"},
        {R"("COLOR_0": 0)", R"("COLOR_0": 4)", "one value for each vertex"},
        {R"("count": 3, "type": "SCALAR")", R"("count": 4, "type": "SCALAR")", "name a vertex"},
        {R"("count": 3, "type": "VEC3"})", R"("count": 4, "type": "VEC3"})", "inside its buffer view"},
        {R"("count": 3, "type": "VEC3",)", R"("count": 4000000000000, "type": "VEC3",)", "smaller model"},
        {R"("byteOffset": 2,)", R"("byteOffset": 3,)", "sparse"},
        {R"("byteOffset": 12)", R"("byteOffset": -12)", "inside its buffer view"},
        {R"("byteOffset": 8)", R"("byteOffset": 12)", "in order"},
        {R"("byteLength": 36)", R"("byteLength": 360)", "inside its buffer"},
        {"figure.bin", "missing.bin", "not found"},
        {"figure.bin", "../outside.bin", "not found"},
        {"0.5", std::string(100'000, '[') + std::string(100'000, ']'), "nested"},
        {"40}]}", "4", "glTF"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.sound);
        // A fragment that no longer occurs in the model makes replace throw std::out_of_range, so
        // edits to the model must keep these texts in step.
        m_content.Write("Cast/Bad.gltf",
                        std::string(MODEL).replace(MODEL.find(fault.sound), fault.sound.size(), fault.faulty));
        EXPECT_EQ(Assets::Load<Prefab>("Cast/Bad"), nullptr);
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.gltf"), HasSubstr(fault.complaint))));
    }
}

TEST(OtherToolsModels, LoadUnlessTheyAreBrokenOrNeedAnExtension) {
    const std::filesystem::path folder = "/usr/share/assimp/models/glTF2";
    if (!std::filesystem::exists(folder)) {
        GTEST_SKIP() << "the package assimp-testmodels is not installed";
    }
    // Loading straight from a store lets ContentError reach the test, where Assets::Load gives
    // null and a log entry.
    AssetStore store({folder});
    std::vector<std::string> refused;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::filesystem::path file = entry.path().lexically_relative(folder);
        if (file.extension() != ".gltf" && file.extension() != ".glb") {
            continue;
        }
        try {
            // This strips the extension from the variable itself, so the refused list holds
            // addresses without one. The message is therefore compared with the name from the
            // directory entry.
            store.Load<Prefab>(file.replace_extension().string());
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(entry.path().filename().string()));
            refused.push_back(file.string());
        }
    }
    // Directory iteration has no fixed order, so the comparison ignores it.
    EXPECT_THAT(refused, testing::UnorderedElementsAreArray({
                             "BoxTextured-glTF-techniqueWebGL/BoxTextured",
                             "BoxWithInfinites-glTF-Binary/BoxWithInfinites",
                             "IndexOutOfRange/AllIndicesOutOfRange",
                             "IndexOutOfRange/IndexOutOfRange",
                             "MissingBin/BoxTextured",
                             "RecursiveNodes/RecursiveNodes",
                             "SchemaFailures/sceneWrongType",
                             "TestNoRootNode/NoScene",
                             "draco/2CylinderEngine",
                         }));
}

} // namespace
} // namespace Engine
