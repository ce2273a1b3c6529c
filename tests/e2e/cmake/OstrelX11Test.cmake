# ostrel_add_x11_test(NAME <name> COMMAND <program> [<arg>...]
#                     [NO_WM] [TIMEOUT <seconds>] [ENVIRONMENT <var=value>...]
#                     [LABELS <label>...] [WORKING_DIRECTORY <dir>])
#
# Adds a CTest test whose command runs inside a private X session (Xvfb plus
# openbox, or no window manager with NO_WM), started and ended by
# x11-session.sh. Each test has a display of its own, so they run in
# parallel. A <program> that names a target is replaced by its file.
#
# Needs the ostrel_x11_ready target, defined with the harness in tests/e2e;
# call it from directories CMake processes after that one.
#
# An argument $<TARGET_FILE:ostrel2> becomes a launcher of the game that runs
# $OSTREL_PROGRAM_UNDER_TEST instead when that is set, and the test gets the
# label "program": scripts/test.sh runs those tests of the Release build a
# second time against the sanitizer build's game, so that tree need not build
# the whole harness again.

set(OSTREL_X11_SESSION_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../x11-session.sh"
    CACHE INTERNAL "Runs a command in a private X session")
set(OSTREL_PROGRAM_LAUNCHER "${CMAKE_BINARY_DIR}/tests/e2e/program-under-test/ostrel2"
    CACHE INTERNAL "Starts the game the end-to-end tests drive")
# Named like the game, so that what derives a name from the command sees the same.
file(GENERATE OUTPUT "${OSTREL_PROGRAM_LAUNCHER}"
  CONTENT "#!/bin/sh\nexec \"\${OSTREL_PROGRAM_UNDER_TEST:-$<TARGET_FILE:ostrel2>}\" \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(ostrel_add_x11_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "NO_WM" "NAME;TIMEOUT;WORKING_DIRECTORY" "COMMAND;ENVIRONMENT;LABELS")
  if(NOT arg_NAME OR NOT arg_COMMAND)
    message(FATAL_ERROR "ostrel_add_x11_test needs NAME and COMMAND")
  endif()
  list(POP_FRONT arg_COMMAND program)
  if(TARGET ${program})
    set(program "$<TARGET_FILE:${program}>")
  endif()
  list(FIND arg_COMMAND "$<TARGET_FILE:ostrel2>" game)
  if(game GREATER -1)
    list(TRANSFORM arg_COMMAND REPLACE "^\\$<TARGET_FILE:ostrel2>$" "${OSTREL_PROGRAM_LAUNCHER}")
    list(APPEND arg_LABELS program)
  endif()

  set(session bash "${OSTREL_X11_SESSION_SCRIPT}" --ready-tool "$<TARGET_FILE:ostrel_x11_ready>")
  if(arg_NO_WM)
    list(APPEND session --no-wm)
  endif()
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${session} -- "${program}" ${arg_COMMAND}
           WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}")

  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  # Qt programs must use the session's display even where the developer's
  # shell points Qt at another platform; the game must not play its tones
  # through the developer's speakers (the sound tests bring their own server).
  # The longest first, even on a first run that has no times to go by, so
  # that they do not start last and keep a parallel run waiting.
  set_tests_properties(${arg_NAME} PROPERTIES
    TIMEOUT ${arg_TIMEOUT}
    COST ${arg_TIMEOUT}
    LABELS "e2e;${arg_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;PULSE_SERVER=unix:/nonexistent/ostrel-tests-are-silent;${arg_ENVIRONMENT}")
endfunction()
