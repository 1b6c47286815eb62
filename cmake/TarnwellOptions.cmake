# Compiler settings shared by every target of the project.
add_library(tarnwell_warnings INTERFACE)
target_compile_options(tarnwell_warnings INTERFACE -Wall -Wextra -Werror -Wpedantic -Wshadow
                       -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion
                       # Designated initializers leave defaulted members out on purpose.
                       -Wno-missing-field-initializers)

if(TARNWELL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TARNWELL_SANITIZE_THREAD)
  # asio completes handlers behind fences, which the sanitizer cannot see: g++ warns about them.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
  add_link_options(-fsanitize=thread)
endif()

# Registers a GoogleTest executable with CTest, its tests labelled "native". Usage:
#   tarnwell_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib... [DISPLAY])
# DISPLAY runs the executable on a virtual display of its own (xvfb-run).
function(tarnwell_add_test)
  cmake_parse_arguments(T "DISPLAY" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_DISPLAY)
    find_program(XVFB_RUN xvfb-run REQUIRED)
    set_target_properties(${T_NAME} PROPERTIES
      CROSSCOMPILING_EMULATOR "${XVFB_RUN};-a;-s;-screen 0 640x480x24")
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main tarnwell_warnings)
  # Shared test helpers: #include "testkit/…"
  target_include_directories(${T_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS native TIMEOUT 120)
endfunction()
