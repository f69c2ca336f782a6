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
