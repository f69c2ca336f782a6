# The test build links some thirty large sanitizer binaries; GNU ld takes over a
# minute for the biggest, mold or lld a few seconds. Linking is not cached, so
# this is most of a warm-cache build.
include(CheckLinkerFlag)
foreach(tsv_linker mold lld)
  check_linker_flag(CXX "-fuse-ld=${tsv_linker}" TSV_HAVE_LINKER_${tsv_linker})
  if(TSV_HAVE_LINKER_${tsv_linker})
    add_link_options("-fuse-ld=${tsv_linker}")
    break()
  endif()
endforeach()
