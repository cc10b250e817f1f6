# Fails when a file of one floor includes a header from a floor above it. The floors are the top folders of src/,
# lowest first; docs/architecture.md says what each holds and may use.
# Run with -DSOURCE_DIR=<the src folder>; -DLIST=ON prints every upward include and never fails.

set(floors
    base engine platform
    core platform_sdk data save analytics net board ui tutorial rewards shop events scenes
    app)
# The game's floors are checked from the first of them on; until every upward include among them is gone, they are
# only counted.
set(first_game_floor core)
set(game_floors_enforced OFF)

# Includes allowed to run upward, as "file|included header|why". Keep this short: what must reach up goes through a
# signal, an event or an interface that the lower floor declares.
set(exceptions)

get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
list(LENGTH floors floor_count)
set(game_count 0)
set(enforcing ON)
foreach(index RANGE 0 ${floor_count})
  if(index EQUAL floor_count)
    break()
  endif()
  list(GET floors ${index} floor)
  if(floor STREQUAL first_game_floor AND NOT game_floors_enforced)
    set(enforcing OFF)
  endif()
  file(GLOB_RECURSE files ${SOURCE_DIR}/${floor}/*.h ${SOURCE_DIR}/${floor}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(folder ${file} DIRECTORY)
    file(RELATIVE_PATH relative_file ${SOURCE_DIR} ${file})
    foreach(include ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" path "${include}")
      # A path is from src/ when it starts with a floor's name, and otherwise from the including file's folder.
      string(REGEX MATCH "^[^/]+" head "${path}")
      list(FIND floors "${head}" target_index)
      if(target_index EQUAL -1)
        get_filename_component(resolved ${folder}/${path} ABSOLUTE)
        file(RELATIVE_PATH from_source ${SOURCE_DIR} ${resolved})
        string(REGEX MATCH "^[^/]+" head "${from_source}")
        list(FIND floors "${head}" target_index)
      endif()
      if(target_index LESS_EQUAL index)
        continue()
      endif()
      set(excepted OFF)
      foreach(exception ${exceptions})
        string(REPLACE "|" ";" parts "${exception}")
        list(GET parts 0 exception_file)
        list(GET parts 1 exception_include)
        if(relative_file STREQUAL exception_file AND path STREQUAL exception_include)
          set(excepted ON)
        endif()
      endforeach()
      if(excepted)
        continue()
      endif()
      set(line "${relative_file}: \"${path}\": the floor '${floor}' reaches up into '${head}'")
      if(LIST)
        message(NOTICE "${line}")
      elseif(enforcing)
        message(SEND_ERROR "${line}")
      else()
        math(EXPR game_count "${game_count} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(game_count GREATER 0)
  message(NOTICE "Floors: ${game_count} include lines still run upward between the game's folders")
endif()
