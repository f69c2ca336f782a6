# Sourced by the build scripts: reproducible build inputs so that ccache hits
# across fresh clones in other folders.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
export QT_HASH_SEED=0
export SOURCE_DATE_EPOCH=1767225600
jobs=${TSV_JOBS:-$(nproc)}

# configure <build-dir> <cmake args...>: configures once, then leaves the cache be.
configure() {
  local dir=$1; shift
  cmake -S "$top" -B "$dir" -G Ninja "$@"
}

# configure_sanitized <build-dir> <ON|thread> [cmake args...]: the sanitizer builds of the tests,
# with line tables only (what sanitizer reports need; much less compile time and a fraction of
# the object size of full debug information). The ON build is clang's and also carries
# libFuzzer's coverage, so that the fuzz targets link the libraries the tests link. The thread
# build stays with the default compiler, whose shared ThreadSanitizer runtime lets the tests
# replace the allocation operators and the clone call as they do.
configure_sanitized() {
  local dir=$1 sanitize=$2; shift 2
  local compilers=() debug=-g1
  if [[ "$sanitize" == ON ]]; then
    compilers=(-DTSV_BUILD_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    debug=-gline-tables-only
  fi
  configure "$dir" -DCMAKE_BUILD_TYPE=Debug -DTSV_SANITIZE="$sanitize" "${compilers[@]}" \
    -DCMAKE_CXX_FLAGS_DEBUG="$debug -O1" -DCMAKE_C_FLAGS_DEBUG="$debug -O1" "$@"
}
