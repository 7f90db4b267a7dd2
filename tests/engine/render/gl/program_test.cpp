/*
 * Builds shader programs from good and bad sources and checks that a failure's message names the
 * step that failed, compiling or linking, and carries the driver's own log.
 */
#include "engine/render/gl/program.h"

#include "support/picture_test.h"

namespace Engine::Gl {
namespace {

using ProgramTest = Testing::PictureTest;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view FILL = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(0.0); }
#else
void main() { fragment = vec4(1.0); }
#endif
)";

/// The fragment stage reads what the vertex stage never writes, which each stage on its own accepts.
constexpr std::string_view UNMATCHED_VARYING = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(0.0); }
#else
VARYING vec2 coordinate;
void main() { fragment = vec4(coordinate, 0.0, 1.0); }
#endif
)";

// An empty result means the program was built. Only std::runtime_error is turned into text;
// anything else thrown ends the test.
std::string FailureOf(std::string_view source) {
    try {
        const Program program(source);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST_F(ProgramTest, SaysWhichStepTheDriverRefusedWithItsLog) {
    EXPECT_EQ(FailureOf(FILL), "");
    // The undeclared name is there to be found in the log.
    const std::string compiling = FailureOf("#ifdef VERTEX\nvoid main() { gl_Position = nothing; }\n#endif\n");
    EXPECT_THAT(compiling, StartsWith("cannot compile a shader: "));
    EXPECT_THAT(compiling, HasSubstr("nothing"));
    EXPECT_THAT(FailureOf(UNMATCHED_VARYING), StartsWith("cannot link a shader: "));
    // A message longer than its prefix shows that the log was not empty, without relying on the
    // driver's wording.
    EXPECT_GT(FailureOf(UNMATCHED_VARYING).size(), std::string_view("cannot link a shader: ").size());
}

} // namespace
} // namespace Engine::Gl
