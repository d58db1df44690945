#!/usr/bin/env bash
# Sets up a Debian 12 machine and builds Tripeaks.
#   scripts/setup.sh play [GAME OPTIONS]   install what is missing, build, start the game
#   scripts/setup.sh test                  install what is missing, build with sanitizers, run every test
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-play}
shift || true

mapfile -t wanted < <(grep -v -e '^#' -e '^$' scripts/packages.txt)
missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
case "$mode" in
  play)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIPEAKS_TESTS=OFF
    cmake --build build -j "$jobs"
    exec build/tripeaks "$@"
    ;;
  test)
    # -O1 keeps the sanitizers' reports exact while the long property tests stay quick;
    # -g1 (functions and line tables) is all their stack traces read, and compiles about
    # a quarter faster than full debug information.
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
      -DTRIPEAKS_SANITIZE=ON -DTRIPEAKS_BENCH=OFF
    cmake --build build-asan -j "$jobs"
    . scripts/test-env.sh
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: scripts/setup.sh play|test" >&2
    exit 2
    ;;
esac
