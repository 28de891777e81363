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

# A game folder links the folders below it, whose headers its own may use. Its calls upwards, which stay in source
# files, find their targets where the whole game is linked at once: wh_game_folders, which main links.
function(wrigglehall_game_library folder)
    set(below ${WRIGGLEHALL_GAME_FOLDERS})
    list(FIND below ${folder} index)
    list(SUBLIST below 0 ${index} below)
    list(TRANSFORM below PREPEND wh_)
    wrigglehall_library(${folder} wh_core ${below} ${ARGN})
endfunction()

# Every game folder, searched again and again until the calls between them are all found.
function(wrigglehall_game_folders)
    set(libraries ${WRIGGLEHALL_GAME_FOLDERS})
    list(TRANSFORM libraries PREPEND wh_)
    list(JOIN libraries "," joined)
    add_library(wh_game_folders INTERFACE)
    target_link_libraries(wh_game_folders INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
endfunction()
