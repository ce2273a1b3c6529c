# Costs of a fresh build that every Qt target or test program pays, cut once
# everything is defined (ostrel_cut_qt_build_cost() at the end of the
# top-level file), so targets added later get the same without a line of
# their own:
# - Most targets with a window are a single unity file that spends more than
#   half its compile time parsing the same Qt Widgets headers. Those are
#   precompiled once per build tree and reused by every target that links Qt
#   Widgets. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without, to catch a
#   missing #include that the shared header would hide.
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
    target_precompile_headers(ostrel_gtest_pch PRIVATE <gtest/gtest.h>)
  endif()

  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    set(links "")
    ostrel_collect_links(${target} LINK_LIBRARIES links)
    if(pch AND NOT own AND "Qt6::Widgets" IN_LIST links)
      target_precompile_headers(${target} REUSE_FROM ostrel_qt_pch)
    elseif(gtest_pch AND NOT own AND type STREQUAL "EXECUTABLE" AND links MATCHES "(^|;)GTest::"
           AND NOT links MATCHES "(^|;)(Qt6|PkgConfig)::")
      target_precompile_headers(${target} REUSE_FROM ostrel_gtest_pch)
    endif()
  endforeach()
endfunction()
