# Shared by ./play, ./run-tests and .ci/run. Sourced, with $root set to the repository.

say() { printf '%s\n' "$*" >&2; }

# fail WHAT LOG: the last lines of a step's log, and where the rest is.
fail() {
    tail -n 20 "$2" >&2
    say "$1. The whole output is in ${2#"$root"/}."
    exit 1
}

# The packages for "play", or with "tests" all of them.
wanted_packages() {
    if [[ $1 == tests ]]; then
        grep -Ev '^(#|\[|$)' "$root/tools/packages.txt"
    else
        sed '/^\[tests\]/,$d' "$root/tools/packages.txt" | grep -Ev '^(#|$)'
    fi
}

is_debian_12() {
    [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]])
}

install_packages() {
    if ! is_debian_12; then
        if [[ ! -e $root/build/release/build.ninja ]]; then
            say "This is not Debian 12, so nothing is installed for you. Wrigglehall needs the equivalents of:"
            wanted_packages "$1" | xargs | fold -sw 100 >&2
        fi
        return
    fi

    local package missing=() as_root=()
    for package in $(wanted_packages "$1"); do
        [[ $(dpkg-query -Wf '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing the packages that are missing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { say "That takes root, and there is no sudo. Install them and run this again."; exit 1; }
        as_root=(sudo)
    fi
    local log=$root/build/install.log
    mkdir -p "$root/build"
    {
        "${as_root[@]}" apt-get update -qq &&
            "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    } </dev/null >"$log" 2>&1 || fail "The installation failed" "$log"
}

# build PRESET ON|OFF [TARGET...]; the second argument says whether the tests are configured too. What it says goes to
# standard error, which leaves standard output to the game; the tools' own output goes to build/PRESET/build.log.
build() {
    local folder=$root/build/$1 preset=$1 tests=$2
    shift 2
    # Without the inode cache, ccache reads the 100 MB precompiled header again for every file.
    export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 CCACHE_DEPEND=1
    local log=$folder/build.log
    if [[ ! -e $folder/build.ninja ]] || { [[ $tests == ON ]] && ! grep -q '^WRIGGLEHALL_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
        say "Configuring build/$preset."
        mkdir -p "$folder"
        cmake -S "$root" --preset "$preset" -DWRIGGLEHALL_TESTS="$tests" --log-level=WARNING </dev/null >"$log" 2>&1 ||
            fail "Configuring failed" "$log"
    fi
    # Quiet when there is nothing to build, and one line when there is, said as the first step starts. A dry run cannot
    # tell the two apart: it always counts the check for new and removed sources as work.
    ninja -C "$folder" ${WRIGGLEHALL_JOBS:+-j "$WRIGGLEHALL_JOBS"} "$@" </dev/null 2>&1 | announce_work "$preset" >"$log" ||
        fail "The build failed" "$log"
}

# Copies ninja's output through, and says once that it builds when a step other than the check of the sources starts.
announce_work() {
    local line said=
    while IFS= read -r line; do
        if [[ -z $said && $line == '['* && $line != *'Re-checking globbed directories'* ]]; then
            say "Building in build/$1; the first time takes a few minutes."
            said=1
        fi
        printf '%s\n' "$line"
    done
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/build/$1" --parallel "${WRIGGLEHALL_JOBS:-$(nproc)}" --output-on-failure --no-tests=error "${@:2}"
}

# run_programs PRESET: each test program once more, whole, as one process, twice over and shuffled. CTest gives every
# test a process of its own, which would hide what one test leaves behind for the next.
run_programs() {
    local folder=$root/build/$1 slots=${WRIGGLEHALL_JOBS:-$(nproc)} program name passed=0 failed=()
    local logs=$folder/programs seed=$((RANDOM % 100000 + 1))
    rm -rf "$logs"
    mkdir -p "$logs"
    say "programs: twice each, shuffled with --gtest_random_seed=$seed"
    for program in "$folder"/bin/*_tests; do
        ((slots-- > 0)) || wait -n || true
        name=${program##*/}
        (
            status=0
            cd "$folder/tests" && timeout 1200 "$program" --gtest_brief=1 --gtest_shuffle --gtest_random_seed="$seed" --gtest_repeat=2 </dev/null >"$logs/$name.log" 2>&1 || status=$?
            echo "$status" >"$logs/$name.status"
        ) &
    done
    wait
    for program in "$folder"/bin/*_tests; do
        name=${program##*/}
        if [[ $(cat "$logs/$name.status" 2>/dev/null) == 0 ]]; then
            ((++passed))
            continue
        fi
        failed+=("$name")
        say "$name failed as one process:"
        grep '^\[  FAILED  \]' "$logs/$name.log" >&2 || tail -n 20 "$logs/$name.log" >&2
    done
    say "programs: $passed passed, ${#failed[@]} failed (seed $seed)"
    ((${#failed[@]} == 0)) || { say "Their whole output is in ${logs#"$root"/}."; return 1; }
}
