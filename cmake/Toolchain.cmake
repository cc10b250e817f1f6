# The compiler, its warnings and the build variants.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Quillmara needs Clang 19 or newer: g++ 12 destroys the temporaries of a co_await expression "
                      "twice. Run scripts/setup and configure with a preset.")
endif()

option(QUILLMARA_DEVELOPER "Build the developer scene, keys and cheats" OFF)
option(QUILLMARA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(QUILLMARA_FUZZ "Build the libFuzzer targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only -D_GLIBCXX_ASSERTIONS")
# A release gives each function a section of its own, so that its link drops or folds them one by one.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections")

# The build folder is laid out like an installation, so programs find their content the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(QUILLMARA_CONTENT_DIR ${CMAKE_BINARY_DIR}/share/quillmara)

add_compile_options(-Wall -Wextra -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-designated-field-initializers
                    -Wno-missing-field-initializers -Werror)
# Clang 19 reports a deprecated call inside the standard library's own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# Saved games and replays depend on float results, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
add_compile_definitions(QUILLMARA_DEVELOPER=$<BOOL:${QUILLMARA_DEVELOPER}>)
# mold links the everyday builds quickest. A release is linked by lld, whose safe folding of identical code keeps
# apart every function whose address any object takes: a signal finds the listener to remove by its method's address.
# mold's folding heeds only the address uses of the object whose copy of an inline function it keeps.
add_link_options($<IF:$<CONFIG:Release>,-fuse-ld=lld,-fuse-ld=mold> LINKER:--as-needed)
# A released program maps less of itself: code that nothing reaches is dropped, and identical code is kept once.
add_link_options($<$<CONFIG:Release>:-Wl,--gc-sections,--icf=safe>)
# Archives only point at their object files, so that a change to one file does not copy the whole game's objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")

if(QUILLMARA_SANITIZE)
  # Unoptimised code under the sanitizers runs the play scripts some three times slower than -O1, which still keeps
  # every check and a readable stack.
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QUILLMARA_FUZZ)
  add_compile_options(-O1 -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/ccache-compile ${CMAKE_SOURCE_DIR})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # The precompiled header is named by the compiler's own option rather than passed through to its front end, so that
  # ccache sees a path it can make relative and files using it hit the cache from any folder.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
endif()
