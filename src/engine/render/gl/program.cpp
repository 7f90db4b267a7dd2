/*
 * Builds shader programs from one source for both stages and keeps the variants that draws ask
 * for. ProgramFamily::Use turns the wanted features into a key and a block of defines, and
 * constructs a Program the first time a key turns up. Program compiles the source once for each
 * stage, links it, and then looks up each uniform's location once.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>

namespace Engine::Gl {
namespace {

// GLSL wants the version ahead of everything else, so the defines follow this.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr GLsizei MAX_LOG_BYTES = 2048;

/// Throws with the driver's log if the program or shader `name` failed the step whose `status` it reports.
template <class GetStatus, class GetLog>
void RequireStatus(GLuint name, GLenum status, GetStatus getStatus, GetLog getLog, std::string_view failure) {
    GLint succeeded = GL_FALSE;
    getStatus(name, status, &succeeded);
    if (succeeded == GL_FALSE) {
        // Filled with zeros, so the message ends properly even if the driver writes no log.
        std::array<char, MAX_LOG_BYTES> log{};
        getLog(name, MAX_LOG_BYTES, nullptr, log.data());
        throw std::runtime_error(std::string(failure) + ": " + log.data());
    }
}

} // namespace

Program::Program(std::string_view source, std::string_view defines) : m_name(glCreateProgram()) {
    const std::string head = std::string(PREAMBLE).append(defines);
    Attach(GL_VERTEX_SHADER, (head + "#define VERTEX\n#define VARYING out\n").append(source));
    Attach(GL_FRAGMENT_SHADER, (head + "#define VARYING in\nout vec4 fragment;\n").append(source));
    glLinkProgram(m_name);
    RequireStatus(m_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "cannot link a shader");
}

Program::~Program() {
    glDeleteProgram(m_name);
}

void Program::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(m_name, shader);
    glDeleteShader(shader); // It lives on for as long as it is attached.
    RequireStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "cannot compile a shader");
}

GLint Program::Locate(const char* uniform) {
    // The key is the pointer and not the text, hence the demand for literals. A missing uniform is
    // remembered as -1, which glUniform ignores.
    const auto [entry, isNew] = m_locations.try_emplace(uniform);
    if (isNew) {
        entry->second = glGetUniformLocation(m_name, uniform);
    }
    return entry->second;
}

Program& ProgramFamily::Use(std::initializer_list<Feature> features) {
    unsigned key = 0;
    for (const Feature& feature : features) {
        // One bit for each feature, the first one highest: on, off, on makes 5. The number of
        // features must fit the bits of an unsigned.
        key = key << 1U | (feature.wanted ? 1U : 0U);
    }
    auto variant = m_variants.find(key);
    if (variant == m_variants.end()) {
        std::string defines;
        for (const Feature& feature : features) {
            defines.append("#define ").append(feature.macro).append(feature.wanted ? " 1\n" : " 0\n");
        }
        // Built in place, as a Program cannot be copied. If the constructor throws, nothing is
        // stored and the next call tries again. A map's entries do not move, so references
        // returned earlier stay valid.
        variant = m_variants.try_emplace(key, m_source, defines).first;
    }
    variant->second.Use();
    return variant->second;
}

} // namespace Engine::Gl
