#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/color.h"
#include "engine/render/gl/objects.h"

namespace Engine::Gl {

/// A linked pair of shaders. The constructor throws std::runtime_error with the driver's message if it refuses them.
class Program {
public:
    /// The source holds both stages, told apart by `#ifdef VERTEX`. It declares what the first hands to the second
    /// once, as `VARYING`.
    explicit Program(std::string_view source, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(m_name); }

    /// Of the program in use. The name must be a literal; one that the shaders lack is ignored.
    void Set(const char* uniform, int value) { glUniform1i(Locate(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }
    void Set(const char* uniform, const Vector2& value) { glUniform2f(Locate(uniform), value.x, value.y); }
    void Set(const char* uniform, const Vector3& value) { glUniform3f(Locate(uniform), value.x, value.y, value.z); }
    void Set(const char* uniform, const Color& c) { glUniform4f(Locate(uniform), c.r, c.g, c.b, c.a); }
    void Set(const char* uniform, const Matrix4& m) { glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &m[0][0]); }

private:
    void Attach(GLenum stage, const std::string& source) const;
    GLint Locate(const char* uniform);

    GLuint m_name;
    std::unordered_map<const char*, GLint> m_locations;
};

/// The variants of one source, each compiled when it is first wanted. A software rasteriser runs both sides of every
/// branch, so what a surface does not need is left out by the preprocessor. But each variant holds about a megabyte in
/// such a driver for as long as the context lives, so what costs a pixel only a few operations (fog, blending) is
/// chosen by a uniform instead.
class ProgramFamily {
public:
    struct Feature {
        const char* macro;
        bool wanted;
    };

    explicit ProgramFamily(std::string source) : m_source(std::move(source)) {}

    /// Puts the variant to use. Every call must list the same features in the same order.
    Program& Use(std::initializer_list<Feature> features);

private:
    std::string m_source;
    std::map<unsigned, Program> m_variants;
};

} // namespace Engine::Gl
