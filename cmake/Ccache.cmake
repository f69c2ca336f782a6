# Compiler launcher; the environment of scripts/ sets CCACHE_BASEDIR and
# CCACHE_NOHASHDIR so that a fresh clone in another folder still hits.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
