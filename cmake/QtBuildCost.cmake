# Costs of a fresh build that every Qt target or test program pays, cut once
# everything is defined (ostrel_cut_qt_build_cost() at the end of the
# top-level file), so targets added later get the same without a line of
# their own:
# - Most targets with a window are a single unity file that spends more than
#   half its compile time parsing the same Qt Widgets headers. Those are
#   precompiled once per build tree and reused by every target that links Qt
#   Widgets. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without, to catch a
#   missing #include that the shared header would hide.
# - Automatic moc, switched on for every target, runs a scan and compiles a
#   generated file even where no class needs moc. It stays on only for
#   targets with a Q_OBJECT (or another moc macro) in their own files. Where
#   only sources have one, each includes its own moc output, and the
#   generated file compiles nothing: loading the precompiled header for it
#   would cost half a second.
# - Each test program without Qt parses the GoogleTest headers, two seconds
#   of its compile time. They are precompiled once too, in a program of
#   their own: GCC refuses a header precompiled for a library's
#   position-independent code in a program's, or where a library's
#   pkg-config flags define a macro such as _REENTRANT.

# What a target's compilation sees of its links: the given property of the
# target, then what the targets among those pass on to their users.
function(ostrel_collect_links target property out)
  set(seen ${${out}})
  get_target_property(links ${target} ${property})
  foreach(link IN LISTS links)
    if(link IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${link})
    if(TARGET ${link} AND NOT link MATCHES "^Qt6::")
      ostrel_collect_links(${link} INTERFACE_LINK_LIBRARIES seen)
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(ostrel_collect_targets directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    ostrel_collect_targets(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# What automatic moc has to do for the target: in ${any}, whether any of its
# sources or the headers beside them has a moc macro or a generated form to
# include; in ${headers}, whether a header does, whose moc output then goes
# into the target's mocs_compilation.cpp. A source that is generated or does
# not exist yet counts as both.
function(ostrel_scan_for_autogen target any headers)
  get_target_property(sources ${target} SOURCES)
  get_target_property(directory ${target} SOURCE_DIR)
  set(found_any FALSE)
  set(found_header FALSE)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      set(${any} TRUE PARENT_SCOPE)
      set(${headers} TRUE PARENT_SCOPE)
      return()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${directory} OUTPUT_VARIABLE path)
    if(NOT EXISTS ${path})
      set(${any} TRUE PARENT_SCOPE)
      set(${headers} TRUE PARENT_SCOPE)
      return()
    endif()
    cmake_path(REPLACE_EXTENSION path LAST_ONLY .h OUTPUT_VARIABLE header)
    foreach(file IN ITEMS ${path} ${header})
      if(EXISTS ${file})
        file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|#include \"ui_|\\.moc\"")
        if(hits)
          set(found_any TRUE)
          if(file MATCHES "\\.h$")
            set(found_header TRUE)
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${any} ${found_any} PARENT_SCOPE)
  set(${headers} ${found_header} PARENT_SCOPE)
endfunction()

function(ostrel_cut_qt_build_cost)
  ostrel_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(pch FALSE)
  if(TARGET Qt6::Widgets AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    set(pch TRUE)
    # QtTest stays out: its headers read each test's own QT_TESTCASE_BUILDDIR.
    set(source ${PROJECT_BINARY_DIR}/ostrel_qt_pch.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header is wanted of this library.\n")
    add_library(ostrel_qt_pch STATIC ${source})
    target_link_libraries(ostrel_qt_pch PRIVATE Qt6::Widgets)
    set_target_properties(ostrel_qt_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_precompile_headers(ostrel_qt_pch PRIVATE
      <algorithm> <functional> <memory> <optional> <string> <vector>
      <QApplication> <QColor> <QDialog> <QImage> <QLabel> <QPainter> <QPushButton> <QStyle> <QWidget>)
  endif()

  set(gtest_pch FALSE)
  if(BUILD_TESTING AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    find_package(GTest QUIET)
  endif()
  if(TARGET GTest::gtest)
    set(gtest_pch TRUE)
    set(source ${PROJECT_BINARY_DIR}/ostrel_gtest_pch.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header is wanted of this program.\nint main() { return 0; }\n")
    add_executable(ostrel_gtest_pch ${source})
    target_link_libraries(ostrel_gtest_pch PRIVATE GTest::gtest)
    set_target_properties(ostrel_gtest_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_precompile_headers(ostrel_gtest_pch PRIVATE <gtest/gtest.h>)
  endif()

  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(autouic ${target} AUTOUIC)
    set(header_moc FALSE)
    if(automoc OR autouic)
      ostrel_scan_for_autogen(${target} needed header_moc)
      if(NOT needed)
        set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
      endif()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    set(links "")
    ostrel_collect_links(${target} LINK_LIBRARIES links)
    if(pch AND NOT own AND "Qt6::Widgets" IN_LIST links)
      target_precompile_headers(${target} REUSE_FROM ostrel_qt_pch)
      if(needed AND NOT header_moc)
        get_target_property(autogen ${target} AUTOGEN_BUILD_DIR)
        if(NOT autogen)
          get_target_property(binary ${target} BINARY_DIR)
          set(autogen ${binary}/${target}_autogen)
        endif()
        set_source_files_properties(${autogen}/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    elseif(gtest_pch AND NOT own AND type STREQUAL "EXECUTABLE" AND links MATCHES "(^|;)GTest::"
           AND NOT links MATCHES "(^|;)(Qt6|PkgConfig)::")
      target_precompile_headers(${target} REUSE_FROM ostrel_gtest_pch)
    endif()
  endforeach()
endfunction()
