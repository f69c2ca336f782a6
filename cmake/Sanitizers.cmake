# Sanitizer builds.
#
# TSV_SANITIZE: OFF, ON (AddressSanitizer and UndefinedBehaviorSanitizer) or
#   "thread" (ThreadSanitizer; it cannot be combined with AddressSanitizer).
# TSV_BUILD_FUZZ adds libFuzzer's coverage with AddressSanitizer and
#   UndefinedBehaviorSanitizer to every target (clang only); an undefined
#   behaviour report ends the run as a crash does.

set(TSV_SANITIZE OFF CACHE STRING "Sanitizers: OFF, ON (address and undefined) or thread")
set_property(CACHE TSV_SANITIZE PROPERTY STRINGS OFF ON thread)

string(TOLOWER "${TSV_SANITIZE}" tsv_sanitize)
if(tsv_sanitize STREQUAL "thread")
  if(TSV_BUILD_FUZZ)
    message(FATAL_ERROR "TSV_SANITIZE=thread cannot be combined with TSV_BUILD_FUZZ")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(TSV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TSV_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
