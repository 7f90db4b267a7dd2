# Libraries that more than one folder uses. A module finds those that only it uses in its own CMakeLists.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# Slow to parse and never edited, so they are precompiled.
set(HALVERN_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
