#!/usr/bin/env bash
# Builds the framework and runs the example host program; arguments go to the
# program (try: scripts/example.sh help).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake -S . -B build -DVOSKARCOCOA_BUILD_TESTS=OFF >/dev/null
cmake --build build --target voskar-host -j"$(nproc)" >/dev/null
exec build/examples/voskar-host "$@"
