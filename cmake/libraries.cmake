# Libraries that more than one folder uses. A module finds those that only it uses in its own CMakeLists.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# Slow to parse and never edited, so they are precompiled. A target adds the few of its own headers that nearly all of
# its files include: they seldom change, and precompiling them saves about a quarter of a build from nothing.
set(HALVERN_COMMON_HEADERS
    <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
