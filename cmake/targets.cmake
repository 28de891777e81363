# What nearly every file includes, compiled once and reused by all targets.
set(WRIGGLEHALL_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common.cpp CONTENT "")
add_library(wh_common OBJECT ${CMAKE_BINARY_DIR}/common.cpp)
target_precompile_headers(wh_common PRIVATE ${WRIGGLEHALL_COMMON_HEADERS})

# The library wh_<folder>, from every source below the calling folder except its main.cpp.
function(wrigglehall_library folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # Registering a folder's classes takes longer to compile than anything else; in a batch it would slow every rebuild
    # of its neighbours. A folder with many classes spreads them over module.cpp and module_<part>.cpp files.
    set(registrations ${sources})
    list(FILTER registrations INCLUDE REGEX "/module(_[a-z]+)?\\.cpp$")
    set_source_files_properties(${registrations} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    add_library(wh_${folder} STATIC ${sources} ${CMAKE_BINARY_DIR}/common.cpp)
    target_precompile_headers(wh_${folder} REUSE_FROM wh_common)
    target_link_libraries(wh_${folder} PUBLIC ${ARGN})
endfunction()

# The game's folders reach one another through their singletons, so each links against all the others.
function(wrigglehall_game_library folder)
    set(others ${WRIGGLEHALL_GAME_FOLDERS})
    list(REMOVE_ITEM others ${folder})
    list(TRANSFORM others PREPEND wh_)
    wrigglehall_library(${folder} wh_core ${others} ${ARGN})
endfunction()
