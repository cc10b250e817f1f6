# Fails when a file of one floor includes a header from outside it and the floors below.
# Run with -DSOURCE_DIR=<the src folder>.

set(allowed "")
foreach(floor base engine platform)
  list(APPEND allowed ${floor})
  list(JOIN allowed "|" pattern)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${floor}/*.h ${SOURCE_DIR}/${floor}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${pattern})/")
    foreach(include ${includes})
      message(SEND_ERROR "${file}: ${include} reaches above the floor '${floor}'")
    endforeach()
  endforeach()
endforeach()
