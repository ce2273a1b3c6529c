# Warnings, hardening and the optional sanitizer build, in one place for every target.
add_compile_options(-Wall -Wextra -Wpedantic)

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
