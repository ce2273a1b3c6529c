# Writes the desktop entry when it is installed rather than when the build is
# configured: only then is the prefix known (`cmake --install --prefix` may
# change it), and Exec and TryExec name the installed program by its full
# path, so the entry works whether or not the program's folder is in PATH.
# Run by the install step with OSTREL_APP_ID, OSTREL_WM_CLASS, OSTREL_PROGRAM_DIR,
# OSTREL_DATA_DIR, OSTREL_ENTRY_TEMPLATE and OSTREL_ENTRY_STAGE set.

cmake_path(ABSOLUTE_PATH OSTREL_PROGRAM_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE program_dir)
cmake_path(ABSOLUTE_PATH OSTREL_DATA_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE data_dir)
set(OSTREL_TRY_EXEC "${program_dir}/ostrel2")

# Inside Exec's quotes these would need escapes on two levels, and % starts a
# field code; no sane prefix holds them.
if(OSTREL_TRY_EXEC MATCHES "[\"`$\\\\%\n\r\t]")
  message(FATAL_ERROR "The desktop entry cannot name the program at '${OSTREL_TRY_EXEC}': "
                      "choose a prefix without quotes, backslashes, $, % or control characters")
endif()
# Anything but these splits or reinterprets Exec's command line unless quoted.
if(OSTREL_TRY_EXEC MATCHES "[^A-Za-z0-9_./+,:@=-]")
  set(OSTREL_EXEC "\"${OSTREL_TRY_EXEC}\"")
else()
  set(OSTREL_EXEC "${OSTREL_TRY_EXEC}")
endif()

set(entry "${OSTREL_ENTRY_STAGE}/${OSTREL_APP_ID}.desktop")
configure_file("${OSTREL_ENTRY_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${data_dir}/applications" TYPE FILE FILES "${entry}")
