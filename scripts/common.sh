# Shared by the scripts in this folder. It leaves them in the project's root.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '\033[1;34m==>\033[0m %s\n' "$*" >&2; }

# install_packages NAME...: installs those that are missing.
install_packages() {
  local missing=() package sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  say "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# How many files a build compiles at once: BUILD_JOBS, or by default half of this machine's cores, so that a build
# leaves room for whoever else works on the machine. CI sets it to take every core.
default_build_jobs=$((($(nproc) + 1) / 2))
build_jobs_help="BUILD_JOBS is how many files the build compiles at once: by default $default_build_jobs, half of this \
machine's cores."

# build PRESET [TARGET...]: installs what is missing, then builds into build/PRESET, BUILD_JOBS files at a time (a -j
# among the arguments wins).
build() {
  local preset=$1
  shift
  scripts/setup
  say "Building build/$preset"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
  ninja -C "build/$preset" -j"${BUILD_JOBS:-$default_build_jobs}" "$@" >&2
}
