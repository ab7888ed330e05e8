if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: it frees temporaries "
                      "inside co_await twice. Use clang-19, as `cmake --preset release` does.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor
                    -Wimplicit-fallthrough -fno-semantic-interposition)
# Lets ccache reuse objects that were built with a precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
  list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros)
endif()

set(SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(SANITIZERS)
  add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${SANITIZERS})
endif()

# Sets `out` to every .cpp file below the given folders of the current directory.
function(sources_below out)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Precompiles the slow, stable headers for a target, along with any given after it.
function(precompile_common_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
    <string> <unordered_map> <vector> <fmt/format.h> <nlohmann/json.hpp> ${ARGN})
endfunction()
