# Library headers that nearly every source file needs; they are compiled once.
set(PELLORA_COMMON_HEADERS
  <algorithm> <array> <atomic> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
  <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every source file below the given folders, except the programs' own main.cpp.
function(pellora_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The static library pellora_<name>, made of the given folders.
function(pellora_library name)
  pellora_sources(sources ${ARGN})
  add_library(pellora_${name} STATIC ${sources})
  target_include_directories(pellora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The layers above the engine are compiled alike, so the first one's precompiled headers serve them all.
function(pellora_share_precompiled_headers target)
  if(target STREQUAL "pellora_platform")
    target_precompile_headers(${target} PRIVATE ${PELLORA_COMMON_HEADERS} <nlohmann/json.hpp>)
  else()
    target_precompile_headers(${target} REUSE_FROM pellora_platform)
  endif()
endfunction()
