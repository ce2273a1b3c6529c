# Warnings, hardening and the optional sanitizer build, in one place for every target.
add_compile_options(-Wall -Wextra -Wpedantic)
# CI turns this on so a new warning fails the build instead of scrolling past.
option(OSTREL_WERROR "Treat compiler warnings as errors" OFF)
if(OSTREL_WERROR)
  add_compile_options(-Werror)
endif()
# A unity build #includes each source file, so GCC takes a file's own anonymous
# namespace for a header's and warns about every lambda that captures one of
# its types; a build of single files still gets the warning.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

# Hardening as Debian builds its packages: PIE, stack protector, fortified libc calls, full RELRO.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_compile_options(-fstack-protector-strong -fstack-clash-protection)
add_link_options(-Wl,-z,relro -Wl,-z,now)

option(OSTREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(NOT OSTREL_SANITIZE)
  # The sanitizers replace the same libc calls themselves and check them more strictly.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
else()
  # -O1 without debug info halves the compile time of an -O2 -g build; frame
  # pointers still give readable stack traces; assertions stay on.
  add_compile_options(-O1 -UNDEBUG -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
