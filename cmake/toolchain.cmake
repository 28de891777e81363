set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside std::string and std::optional for correct code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
# Nothing reads errno after arithmetic, and without it a square root is one instruction.
add_compile_options(-fno-math-errno)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(${CMAKE_CURRENT_LIST_DIR}/../src)

find_program(CCACHE ccache)
if(CCACHE)
    # Without this sloppiness ccache refuses every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# With the address sanitizer's checks each program is some 380 MB, 110 MB of it relocations and 90 MB debug sections,
# and the build links some thirty of them: at fixed addresses a program needs no relocations, and its debug sections
# are kept compressed (the sanitizer's reports still name every file and line).
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if(CMAKE_CXX_FLAGS_${build_type} MATCHES "-fsanitize=address")
    add_link_options(-no-pie -Wl,--compress-debug-sections=zlib)
endif()

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
