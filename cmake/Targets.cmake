# How libraries and programs are declared. Sources are found by folder, so a new file needs no edit here.

function(quillmara_find_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the headers that nearly every file includes, and any others given.
function(quillmara_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory>
                            <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
                            <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

# quillmara_library(name FOLDERS ... [EXCEPT files ...] [PUBLIC libraries ...] [PRIVATE libraries ...])
function(quillmara_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCEPT;PUBLIC;PRIVATE")
  quillmara_find_sources(sources ${arg_FOLDERS})
  foreach(file ${arg_EXCEPT})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  quillmara_precompile(${name})
endfunction()

# quillmara_program(name [FOLDERS ...] [SOURCES ...] LINK libraries ...)
function(quillmara_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES;LINK")
  # Cleared first, or a list of the same name in the caller's folder would be compiled into the program again.
  set(sources)
  if(arg_FOLDERS)
    quillmara_find_sources(sources ${arg_FOLDERS})
  endif()
  add_executable(${name} ${sources} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  # Components, routes and the driver's commands register themselves, and often no code refers to them: keep every
  # object file of these. The content compilers' libraries stay plain archives, so nothing of theirs may only register.
  set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,engine,platform,game,backend,app,driver")
endfunction()
