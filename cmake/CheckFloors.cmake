# Fails when a file of one floor includes a header from a floor above it. The floors are the top folders of src/,
# lowest first; docs/architecture.md says what each holds and may use.
# Run with -DSOURCE_DIR=<the src folder>; -DLIST=ON prints every upward include and never fails.

cmake_policy(SET CMP0057 NEW)

set(floors
    base engine platform
    core platform_sdk data save analytics net board ui tutorial rewards shop events scenes
    app)

# Includes allowed to run upward, as "file|included header" (file from src/, header as written), each with its reason.
# Keep this short: what must reach up goes through a signal, an event or an interface that the lower floor declares.
set(exceptions)

get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
set(count 0)
foreach(floor ${floors})
  list(FIND floors ${floor} index)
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
      if(target_index LESS_EQUAL index OR "${relative_file}|${path}" IN_LIST exceptions)
        continue()
      endif()
      set(line "${relative_file}: \"${path}\": the floor '${floor}' reaches up into '${head}'")
      math(EXPR count "${count} + 1")
      if(LIST)
        message(NOTICE "${line}")
      else()
        message(SEND_ERROR "${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(LIST)
  message(NOTICE "${count} include lines run upward")
endif()
