# Each folder of the program is one room, which may include the headers of the rooms below it
# and no others. orvelle_room(TARGET MAY_USE ROOM...) checks every include of the target's
# folder at build time, so that an arrow the wrong way fails the build. A room is named by its
# folder from the checkout (playlist, window/list, ...); a header of the room itself is
# included by its bare name.
function(orvelle_room target)
  cmake_parse_arguments(ROOM "" "" "MAY_USE" ${ARGN})
  file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOM=${room} "-DMAY_USE=${ROOM_MAY_USE}" "-DFILES=${files}"
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_room_includes.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_room_includes.cmake
    COMMENT "Checking what ${room}/ includes"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
