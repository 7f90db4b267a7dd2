#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <tiny_gltf.h>

#include "engine/base/math.h"

/// The import of glTF 2.0. Only the render module's own source files include these headers. Every fault in a file is
/// thrown as a std::exception, to which the asset loader adds the file's name.
namespace Engine::Gltf {

inline void Require(bool condition, const char* expectation) {
    if (!condition) {
        throw std::runtime_error(std::string("expected ") + expectation);
    }
}

/// An element of one of the file's lists, by an index that the file gave.
template <class List>
auto& At(List& list, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::runtime_error(std::string("there is no ") + what + " " + std::to_string(index));
    }
    return list[index];
}

/// glTF is right-handed. Mirroring X makes it left-handed, and a figure that faced +Z still does.
inline Vector3 ToOurSpace(const Vector3& vector) {
    return {-vector.x, vector.y, vector.z};
}

/// A quaternion as x, y, z, w. It comes back with unit length.
Vector4 RotationToOurSpace(const Vector4& rotation);
Matrix4 ToOurSpace(const Matrix4& matrix);

/// A parsed file, with checked access to its binary data and its nodes laid out as a tree.
class Document {
public:
    static constexpr int NONE = -1;

    /// A node of the file's scene.
    struct Placement {
        int node = NONE;
        int parent = NONE;
        std::string name; ///< Never empty, without slashes, and unlike its siblings'.
        std::string path; ///< From below the model's root.
    };

    /// Files that the model refers to must lie in or below `folder`.
    Document(std::span<const std::uint8_t> file, const std::filesystem::path& folder);

    const tinygltf::Model& Model() const { return m_model; }

    /// Parents come before their children.
    const std::vector<Placement>& Placements() const { return m_placements; }
    /// Null for a node that is not in the scene.
    const Placement* Find(int node) const;

    /// An accessor's elements, of up to four finite numbers each; what they lack is taken from `padding`.
    std::vector<Vector4> ReadVectors(int accessor, const Vector4& padding = Vector4(0));
    std::vector<float> ReadScalars(int accessor) { return ReadNumbers(accessor, 1, 1); }
    std::vector<std::uint32_t> ReadIndices(int accessor);
    std::vector<Matrix4> ReadMatrices(int accessor);

    /// Still encoded.
    std::span<const std::uint8_t> ImageFile(int image) const;

private:
    void Parse(std::span<const std::uint8_t> file, std::filesystem::path folder);
    void Place(const std::vector<int>& nodes, int parent, int depth);
    std::span<const std::uint8_t> ViewBytes(int view) const;
    std::vector<float> ReadNumbers(int accessor, int fewestComponents, int mostComponents);
    void ReadElements(int view, std::size_t offset, int componentType, int components, std::span<float> result) const;

    tinygltf::Model m_model;
    std::vector<Placement> m_placements;
    std::vector<int> m_placementOfNode;
    std::size_t m_numbersRead = 0;
};

} // namespace Engine::Gltf
