# Builds for 64-bit ARM Linux on an x86-64 Debian host, with clang, Debian's arm64 packages installed beside the native
# ones, and build/arm64-libraries, where scripts/setup unpacks the few that cannot be. The programs, and so the tests,
# run under qemu's user-mode emulator.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries, headers and packages come only from the ARM folders; programs that run during the build are the host's.
set(HALVERN_ARM64_LIBRARIES ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-libraries)
cmake_path(NORMAL_PATH HALVERN_ARM64_LIBRARIES)
set(CMAKE_FIND_ROOT_PATH / ${HALVERN_ARM64_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig:\
${HALVERN_ARM64_LIBRARIES}/usr/lib/pkgconfig:${HALVERN_ARM64_LIBRARIES}/usr/lib/aarch64-linux-gnu/pkgconfig")

# -L / makes the emulator load the ARM dynamic loader, and through it the ARM libraries, from this system's own folders.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
