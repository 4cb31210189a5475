# Source this file before configuring a preset: compilers then run through ccache, whose cache
# (~/.cache/ccache) outlives the checkout, so a second run of tools/test, or a new clone on the
# same machine, compiles only what changed. Paths are hashed relative to the checkout, so that
# two clones in different folders share the cache. Without ccache the compilers run as before.
if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    CCACHE_BASEDIR=$(pwd -P)
    export CCACHE_BASEDIR
    # Object files of the debugging builds name their source folder; the folder is not hashed,
    # so that another clone's objects are taken as they are.
    export CCACHE_NOHASHDIR=1
fi
