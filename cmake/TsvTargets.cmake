# Helpers that keep each subsystem's CMakeLists to a line or two.
#
# tsv_add_library(<folder> [DEPS targets...])
#   One static library per subsystem folder under src/, named tsv_<Folder>
#   with the slashes dropped (src/Views/Frequency -> tsv_ViewsFrequency).
#   Sources are the .cpp/.h/.qrc files below the folder.
#
# tsv_add_test_suite(<Subsystem> [GUI] [OFFSCREEN] [DEPS targets...])
#   One GoogleTest executable for tests/<Subsystem>, its cases listed in
#   ctest as "<Subsystem>.<Suite>.<Case>". GUI suites get a main that makes
#   a QApplication. Each case runs with a PulseAudio daemon of its own, and a
#   GUI case also with an X display (Xvfb) of its own
#   (tests/TestSupport/with-private-servers.sh): device lists are indexed and
#   shift when another process adds or removes a sink, and windows on a shared
#   display take each other's pointer, focus and stacking, so no case sees the
#   devices or the windows of a case run beside it.
#
# tsv_add_program_test_suite(<Subsystem> PROGRAM <target> [DEPS targets...])
#   One GoogleTest executable for tests/<Subsystem> that drives the built
#   program from outside, its cases listed as "<Subsystem>.<Suite>.<Case>".
#   It is built after the program and finds it as TSV_PROGRAM_PATH. Each case
#   runs in a process of its own and makes its own display, buses and sound
#   server, so it shares nothing with the other suites nor with the cases run
#   beside it.
#
# tsv_add_render_test_runs(<Subsystem> [SCALE2] [RHI_SOURCES files...])
#   For a GUI suite whose render tests (suites named *Render*) draw through the
#   RHI suite's test window: builds that window, the sanitizer options for the
#   Mesa drivers and RHI_SOURCES (paths below tests/Rhi) into the suite, and
#   lists its *Render* cases once more on Vulkan as
#   "<Subsystem>.Vulkan.<Suite>.<Case>". With SCALE2 it also calls
#   tsv_add_scale2_test_runs.
#
# tsv_add_scale2_test_runs(<Subsystem>)
#   Lists the suite's cases that check device pixels (named *AtAnyScale*) once
#   more at a user-interface scale of 2 as "<Subsystem>.Scale2.<Suite>.<Case>".
#
# tsv_add_benchmark(<Subsystem> [DEPS targets...])
#   One Google Benchmark program bench_<Subsystem> of the .cpp files in
#   bench/<Subsystem>/; scripts/bench.sh runs them all.
#
# tsv_add_fuzzer(<name> SOURCES files... [DEPS targets...])
#   A libFuzzer target fuzz_<name>; scripts/fuzz.sh runs each for a while.
#   The target "fuzzers" builds them all (and only what they link).

function(tsv_target_name folder out)
  string(REPLACE "/" "" name "${folder}")
  set(${out} "tsv_${name}" PARENT_SCOPE)
endfunction()

function(tsv_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  tsv_target_name("${folder}" target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
  if(sources)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    # A subsystem with headers only (or none yet) still links its deps.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The test cases' own code is compiled without optimisation in the Debug (sanitizer) builds: it
# does little work of its own (the libraries and the test support it calls keep their flags), and
# the optimiser took about a third of its compile time.
function(tsv_unoptimized_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>)
endfunction()

function(tsv_add_test_suite subsystem)
  cmake_parse_arguments(ARG "GUI;OFFSCREEN" "" "DEPS" ${ARGN})
  set(target "${subsystem}_tests")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return() # a new subsystem's folder before its first test
  endif()
  add_executable(${target} ${sources})
  tsv_unoptimized_test_code(${target})
  if(ARG_GUI)
    target_link_libraries(${target} PRIVATE tsv_GuiTestMain)
  else()
    target_link_libraries(${target} PRIVATE tsv_TestMain)
  endif()
  target_link_libraries(${target} PRIVATE tsv_TestSupport GTest::gmock ${ARG_DEPS})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # gtest_discover_tests runs the cases (and their listing) through the target's emulator.
  set(servers "${PROJECT_SOURCE_DIR}/tests/TestSupport/with-private-servers.sh")
  if(ARG_GUI)
    list(APPEND servers --display)
  endif()
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${servers}")
  # An OFFSCREEN suite draws but shows no windows: it keeps off the X display, where a short
  # test's exit while its X connection thread starts can crash the leak checker's tracer.
  set(platform "")
  if(ARG_OFFSCREEN)
    set(platform ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen")
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    TEST_PREFIX "${subsystem}."
    PROPERTIES ENVIRONMENT "TSV_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" ${platform})
endfunction()

function(tsv_add_program_test_suite subsystem)
  cmake_parse_arguments(ARG "" "PROGRAM" "DEPS" ${ARGN})
  set(target "${subsystem}_tests")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${target} ${sources})
  tsv_unoptimized_test_code(${target})
  target_link_libraries(${target} PRIVATE tsv_TestMain tsv_TestSupport GTest::gmock ${ARG_DEPS})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_dependencies(${target} ${ARG_PROGRAM})
  target_compile_definitions(${target} PRIVATE TSV_PROGRAM_PATH="$<TARGET_FILE:${ARG_PROGRAM}>")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    TEST_PREFIX "${subsystem}.")
endfunction()

function(tsv_add_render_test_runs subsystem)
  cmake_parse_arguments(ARG "SCALE2" "" "RHI_SOURCES" ${ARGN})
  set(target "${subsystem}_tests")
  if(NOT TARGET ${target})
    return() # the suite has no tests yet
  endif()
  set(rhi "${PROJECT_SOURCE_DIR}/tests/Rhi")
  list(TRANSFORM ARG_RHI_SOURCES PREPEND "${rhi}/")
  target_sources(${target} PRIVATE
    ${rhi}/Support/RhiTestWindow.cpp ${rhi}/Support/RhiTestWindow.h ${rhi}/Support/SanitizerOptions.cpp
    ${ARG_RHI_SOURCES})
  target_include_directories(${target} PRIVATE ${rhi})
  target_link_libraries(${target} PRIVATE Qt6::Quick Qt6::Qml)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    TEST_PREFIX "${subsystem}.Vulkan."
    TEST_FILTER "*Render*"
    TEST_LIST ${target}_vulkan
    PROPERTIES ENVIRONMENT "QSG_RHI_BACKEND=vulkan")
  if(ARG_SCALE2)
    tsv_add_scale2_test_runs(${subsystem})
  endif()
endfunction()

function(tsv_add_scale2_test_runs subsystem)
  set(target "${subsystem}_tests")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    TEST_PREFIX "${subsystem}.Scale2."
    TEST_FILTER "*AtAnyScale*"
    TEST_LIST ${target}_scale2
    PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=2")
endfunction()

function(tsv_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(bench_${name} ${sources})
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark_main ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY TSV_BENCHMARKS bench_${name})
endfunction()

function(tsv_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers fuzz_${name})
endfunction()
