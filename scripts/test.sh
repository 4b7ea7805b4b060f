#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in
# the normal build, once with the engine under AddressSanitizer and
# UndefinedBehaviorSanitizer. The configurations are the presets of
# CMakePresets.json; warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh all

jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
