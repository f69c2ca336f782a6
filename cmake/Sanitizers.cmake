# Sanitizer builds.
#
# TSV_SANITIZE: OFF, ON (AddressSanitizer and UndefinedBehaviorSanitizer) or
#   "thread" (ThreadSanitizer; it cannot be combined with AddressSanitizer).
# TSV_BUILD_FUZZ adds libFuzzer's coverage to every target (clang only), so that
#   the fuzz targets link the same libraries as the tests; it implies
#   AddressSanitizer and UndefinedBehaviorSanitizer. An undefined behaviour
#   report ends the run as a crash does.

set(TSV_SANITIZE OFF CACHE STRING "Sanitizers: OFF, ON (address and undefined) or thread")
set_property(CACHE TSV_SANITIZE PROPERTY STRINGS OFF ON thread)

string(TOLOWER "${TSV_SANITIZE}" tsv_sanitize)
if(TSV_BUILD_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TSV_BUILD_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
endif()
if(tsv_sanitize STREQUAL "thread")
  if(TSV_BUILD_FUZZ)
    message(FATAL_ERROR "TSV_SANITIZE=thread cannot be combined with TSV_BUILD_FUZZ")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(TSV_SANITIZE OR TSV_BUILD_FUZZ)
  set(tsv_compile_sanitizers address,undefined)
  if(TSV_BUILD_FUZZ)
    set(tsv_compile_sanitizers fuzzer-no-link,${tsv_compile_sanitizers})
  endif()
  add_compile_options(-fsanitize=${tsv_compile_sanitizers} -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
