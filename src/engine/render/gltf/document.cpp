/*
 * Turns the bytes of a glTF file, text or binary, into a parsed model with its scene flattened
 * into a list of named nodes, and reads numbers out of its buffers on request. The constructor has
 * size and nesting checked before tinygltf parses, then refuses unsupported required extensions
 * and walks the scene. Accessor reads share one path: ReadNumbers checks type and budget,
 * ReadElements the byte range, and ViewBytes the view within its buffer. They also share the
 * budget in m_numbersRead, which grows with each read, so the methods that read accessors are not
 * const.
 */
#include "engine/render/gltf/document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string_view>

#include <glm/gtc/type_ptr.hpp>

namespace Engine::Gltf {
namespace {

// Applies to the model and to each file it refers to. At 256 MiB a length also fits in 32 bits, so
// Parse can narrow it to unsigned without loss.
constexpr std::size_t MAX_FILE_BYTES = 256U << 20U;
/// Accessors may share their data or have none, so a small file could otherwise ask for any amount of memory.
constexpr std::size_t MAX_NUMBERS_READ = 1U << 24U;
constexpr int MAX_NESTING = 128;
constexpr int MATRIX_COMPONENTS = 16;

constexpr std::string_view BINARY_MAGIC = "glTF";
constexpr std::size_t JSON_LENGTH_OFFSET = 12;
constexpr std::size_t JSON_OFFSET = 20;
/// The library forgets a chunk's header when it checks that the chunk ends inside the file.
constexpr std::size_t CHUNK_HEADER_BYTES = 8;

constexpr std::array<std::string_view, 2> SUPPORTED_EXTENSIONS{"KHR_materials_unlit", "KHR_mesh_quantization"};

// Copies the bytes because an offset in a file need not suit T's alignment. The span must hold at
// least sizeof(T) bytes.
template <class T>
T Load(std::span<const std::uint8_t> bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

// Tells how to turn one stored number into a float. A normalized accessor is divided by fullScale:
// 255 for unsigned bytes, 127 for signed ones, and 1 for floats.
struct ComponentType {
    int code;
    std::size_t bytes;
    float (*read)(std::span<const std::uint8_t>);
    float fullScale;
};

template <class T>
constexpr ComponentType Describe(int code) {
    return {code, sizeof(T), [](std::span<const std::uint8_t> bytes) { return static_cast<float>(Load<T>(bytes)); },
            std::is_integral_v<T> ? static_cast<float>(std::numeric_limits<T>::max()) : 1};
}

const ComponentType& FindComponentType(int code) {
    static constexpr std::array TYPES{
        Describe<std::int8_t>(TINYGLTF_COMPONENT_TYPE_BYTE),
        Describe<std::uint8_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE),
        Describe<std::int16_t>(TINYGLTF_COMPONENT_TYPE_SHORT),
        Describe<std::uint16_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT),
        Describe<std::uint32_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT),
        Describe<float>(TINYGLTF_COMPONENT_TYPE_FLOAT),
    };
    const auto* type = std::ranges::find(TYPES, code, &ComponentType::code);
    Require(type != TYPES.end(), "a known component type");
    return *type;
}

/// No list is longer than the numbers that may be read, and up to there a float holds every whole number.
std::uint32_t ToIndex(float number) {
    // The check has to come before the cast, as converting a float such as -1 to an unsigned type
    // is undefined. Fractions are cut off.
    Require(number >= 0 && number < MAX_NUMBERS_READ, "an index within range");
    return static_cast<std::uint32_t>(number);
}

bool IsBinary(std::span<const std::uint8_t> file) {
    return file.size() >= JSON_OFFSET && std::ranges::equal(file.first(BINARY_MAGIC.size()), BINARY_MAGIC);
}

std::span<const std::uint8_t> JsonOf(std::span<const std::uint8_t> file) {
    if (!IsBinary(file)) {
        return file;
    }
    const auto length = Load<std::uint32_t>(file.subspan(JSON_LENGTH_OFFSET));
    // IsBinary has already ensured 20 bytes, so the subtraction cannot wrap.
    Require(length <= file.size() - JSON_OFFSET, "more: the file is cut off");
    return file.subspan(JSON_OFFSET, length);
}

/// The library walks nested values by recursion.
void RequireShallow(std::span<const std::uint8_t> json) {
    int depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < json.size(); ++index) {
        const std::uint8_t character = json[index];
        // Skips the escaped character, so that an escaped quote does not end the string and have
        // the brackets after it counted.
        if (character == '\\') {
            ++index;
        } else if (character == '"') {
            inString = !inString;
        } else if (!inString && (character == '[' || character == '{')) {
            Require(++depth <= MAX_NESTING, "less deeply nested values");
        } else if (!inString && (character == ']' || character == '}')) {
            --depth;
        }
    }
}

/// Where a model's reference leads; nowhere when that is outside its folder.
std::string Resolve(const std::string& reference, void* folder) {
    // Normalising first brings a hidden way out to the front: a/../../b becomes ../b and is
    // refused, while a/../b becomes b.
    const std::filesystem::path relative = std::filesystem::path(reference).lexically_normal();
    if (relative.empty() || relative.has_root_path() || *relative.begin() == "..") {
        return {};
    }
    return (*static_cast<const std::filesystem::path*>(folder) / relative).string();
}

bool IsFile(const std::string& path, void* /*folder*/) {
    // With an error code these calls report failure instead of throwing. A failed file_size
    // returns the largest value, which is over the limit, so the result is false.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) <= MAX_FILE_BYTES;
}

/// Pictures are decoded when a material uses them. One inside a buffer is left there, as its range is unchecked.
bool KeepEncoded(tinygltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/, int /*width*/,
                 int /*height*/, const unsigned char* bytes, int length, void* /*context*/) {
    if (image->bufferView == Document::NONE) {
        image->image.assign(bytes, bytes + length);
    }
    return true;
}

} // namespace

// Mirroring X reverses turns about Y and Z but not those about X, hence the signs: a quarter turn
// about Y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). A length that is zero, subnormal,
// infinite or NaN gives the identity.
Vector4 RotationToOurSpace(const Vector4& rotation) {
    const float length = glm::length(rotation);
    return std::isnormal(length) ? rotation * Vector4(1, -1, -1, 1) / length : Vector4(0, 0, 0, 1);
}

// Takes a point back to the file's space, applies the matrix there and mirrors the result. A
// translation of (5, 0, 0) thus becomes (-5, 0, 0).
Matrix4 ToOurSpace(const Matrix4& matrix) {
    Matrix4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

Document::Document(std::span<const std::uint8_t> file, const std::filesystem::path& folder) {
    Parse(file, folder);
    for (const std::string& extension : m_model.extensionsRequired) {
        if (std::ranges::find(SUPPORTED_EXTENSIONS, extension) == SUPPORTED_EXTENSIONS.end()) {
            throw std::runtime_error("the extension " + extension + " is not supported");
        }
    }
    // Has to be filled before Place runs, which looks nodes up here and takes NONE to mean not
    // reached yet.
    m_placementOfNode.assign(m_model.nodes.size(), NONE);
    // Without a default scene the index is -1 and becomes 0, the first scene. At throws if the
    // file has no scenes.
    Place(At(m_model.scenes, std::max(m_model.defaultScene, 0), "scene").nodes, NONE, 0);
}

// The folder is a copy because the callbacks take a non-const pointer to it, and it lives until
// the parser is gone.
void Document::Parse(std::span<const std::uint8_t> file, std::filesystem::path folder) {
    Require(file.size() <= MAX_FILE_BYTES, "a smaller file");
    RequireShallow(JsonOf(file));

    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({IsFile, Resolve, tinygltf::ReadWholeFile, nullptr, &folder});
    parser.SetImageLoader(KeepEncoded, nullptr);
    const auto length = static_cast<unsigned>(file.size());
    std::string error;
    std::string warning;
    bool parsed = false;
    if (IsBinary(file)) {
        std::vector<std::uint8_t> padded(file.size() + CHUNK_HEADER_BYTES);
        std::ranges::copy(file, padded.begin());
        // Passes the length without the padding, so the added bytes do not count as part of the
        // file.
        parsed = parser.LoadBinaryFromMemory(&m_model, &error, &warning, padded.data(), length);
    } else {
        const std::string text(file.begin(), file.end());
        parsed = parser.LoadASCIIFromString(&m_model, &error, &warning, text.data(), length, "");
    }
    if (!parsed) {
        throw std::runtime_error("expected a glTF 2.0 model: " + error.substr(0, error.find('\n')));
    }
}

// Goes depth first, so parents are listed before their children. Leaves recurse too, with an empty
// list, so the deepest node that passes is at depth 127: the call for its children runs at 128.
void Document::Place(const std::vector<int>& nodes, int parent, int depth) {
    Require(depth <= MAX_NESTING, "less deeply nested nodes");
    std::set<std::string> siblings;
    for (const int node : nodes) {
        int& placement = At(m_placementOfNode, node, "node");
        Require(placement == NONE, "the nodes to form a tree, but one is reached twice");
        // Set before the recursion, so that a cycle meets a node already placed and throws instead
        // of going round again.
        placement = static_cast<int>(m_placements.size());

        std::string name = m_model.nodes[node].name.empty() ? "Node" + std::to_string(node) : m_model.nodes[node].name;
        std::ranges::replace(name, '/', '_');
        // If node 4 is a second "Arm" among its siblings it becomes "Arm_4", and "Arm_4_4" if that
        // is taken too. The set belongs to this call, so the name may recur under another parent.
        while (!siblings.insert(name).second) {
            name += "_" + std::to_string(node);
        }
        // The parent was pushed before its children are visited, so Find does not return null
        // here.
        std::string path = parent == NONE ? name : Find(parent)->path + "/" + name;
        m_placements.push_back({node, parent, std::move(name), std::move(path)});
        Place(m_model.nodes[node].children, node, depth + 1);
    }
}

const Document::Placement* Document::Find(int node) const {
    const int placement = At(m_placementOfNode, node, "node");
    return placement == NONE ? nullptr : &m_placements[placement];
}

std::vector<Vector4> Document::ReadVectors(int accessor, const Vector4& padding) {
    // Comes first because it checks the accessor index, which the next line uses unchecked.
    const std::vector<float> numbers = ReadNumbers(accessor, 1, Vector4::length());
    std::vector<Vector4> vectors(m_model.accessors[accessor].count, padding);
    // Two elements of three numbers give 6 / 2 = 3, so number 4 becomes component 1 of vector 1,
    // and each w keeps its padding.
    const std::size_t components = vectors.empty() ? 0 : numbers.size() / vectors.size();
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        vectors[index / components][static_cast<int>(index % components)] = numbers[index];
    }
    return vectors;
}

std::vector<std::uint32_t> Document::ReadIndices(int accessor) {
    const std::vector<float> numbers = ReadScalars(accessor);
    std::vector<std::uint32_t> indices(numbers.size());
    std::ranges::transform(numbers, indices.begin(), ToIndex);
    return indices;
}

std::vector<Matrix4> Document::ReadMatrices(int accessor) {
    const std::vector<float> numbers = ReadNumbers(accessor, MATRIX_COMPONENTS, MATRIX_COMPONENTS);
    std::vector<Matrix4> matrices;
    for (std::size_t first = 0; first < numbers.size(); first += MATRIX_COMPONENTS) {
        matrices.push_back(glm::make_mat4(&numbers[first]));
    }
    return matrices;
}

// The span points into the model, so it must not outlive the document.
std::span<const std::uint8_t> Document::ImageFile(int image) const {
    const tinygltf::Image& source = At(m_model.images, image, "image");
    return source.bufferView == NONE ? std::span(source.image) : ViewBytes(source.bufferView);
}

std::span<const std::uint8_t> Document::ViewBytes(int view) const {
    const tinygltf::BufferView& range = At(m_model.bufferViews, view, "buffer view");
    const std::span bytes(At(m_model.buffers, range.buffer, "buffer").data);
    // Testing the offset first keeps the subtraction from wrapping. In a buffer of 100 bytes an
    // offset of 90 leaves 10, so a length of 20 throws.
    Require(range.byteOffset <= bytes.size() && range.byteLength <= bytes.size() - range.byteOffset,
            "a buffer view to end inside its buffer");
    return bytes.subspan(range.byteOffset, range.byteLength);
}

std::vector<float> Document::ReadNumbers(int accessor, int fewestComponents, int mostComponents) {
    const tinygltf::Accessor& source = At(m_model.accessors, accessor, "accessor");
    const int components = tinygltf::GetNumComponentsInType(source.type);
    // An unknown type has -1 components and fails the lower bound, so the division below is by at
    // least 1.
    Require(components >= fewestComponents && components <= mostComponents, "an accessor of another type");
    // Dividing what is left of the budget avoids a product that could overflow. Reading the same
    // accessor again counts again.
    Require(source.count <= (MAX_NUMBERS_READ - m_numbersRead) / components, "a smaller model");
    // Starts as zeros, which stay where an accessor has no buffer view.
    std::vector<float> numbers(source.count * components);
    m_numbersRead += numbers.size();

    if (source.bufferView != NONE) {
        ReadElements(source.bufferView, source.byteOffset, source.componentType, components, numbers);
    }
    if (const auto& sparse = source.sparse; sparse.isSparse) {
        // A negative count becomes a huge one here and fails the next check before memory is taken
        // for it.
        const auto count = static_cast<std::size_t>(sparse.count);
        Require(count <= source.count, "a sparse accessor to replace no more elements than it has");
        std::vector<float> places(count);
        std::vector<float> values(count * components);
        ReadElements(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.indices.componentType, 1, places);
        ReadElements(sparse.values.bufferView, sparse.values.byteOffset, source.componentType, components, values);
        for (std::size_t element = 0; element < count; ++element) {
            const std::size_t place = ToIndex(places[element]);
            Require(place < source.count, "a sparse accessor's indices to lie inside it");
            std::copy_n(&values[element * components], components, &numbers[place * components]);
        }
    }
    // Comes after the sparse replacement, whose values are in the same raw form. A signed byte of
    // -128 gives -1.008 and is raised to -1.
    if (source.normalized) {
        const float fullScale = FindComponentType(source.componentType).fullScale;
        std::ranges::transform(numbers, numbers.begin(), [=](float n) { return std::max(n / fullScale, -1.0f); });
    }
    return numbers;
}

void Document::ReadElements(int view, std::size_t offset, int componentType, int components,
                            std::span<float> result) const {
    const std::span<const std::uint8_t> bytes = ViewBytes(view);
    const ComponentType& type = FindComponentType(componentType);
    const std::size_t elementBytes = type.bytes * components;
    // A stride of 0 stands for tightly packed elements, and the maximum then yields their own
    // size.
    const std::size_t stride = std::max(m_model.bufferViews[view].byteStride, elementBytes);
    const std::size_t count = result.size() / components;
    // The last element needs its own bytes but no full stride: three of 12 bytes at stride 16 take
    // 2 * 16 + 12 = 44. Testing for zero keeps count - 1 from wrapping.
    Require(count == 0 || (offset <= bytes.size() && (count - 1) * stride + elementBytes <= bytes.size() - offset),
            "an accessor to end inside its buffer view");

    for (std::size_t index = 0; index < result.size(); ++index) {
        result[index] =
            type.read(bytes.subspan(offset + index / components * stride + index % components * type.bytes));
        Require(std::isfinite(result[index]), "finite numbers");
    }
}

} // namespace Engine::Gltf
