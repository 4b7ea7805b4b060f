#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/install-deps.sh [engine|all|fuzz]   (default: all)
#   fuzz: the engine's packages and clang with its libFuzzer runtime
set -euo pipefail

scope=${1:-all}

engine_pkgs=(g++ cmake ninja-build pkg-config re2c bison zlib1g-dev
             libgtest-dev libbenchmark-dev qpdf poppler-utils)
# The fonts draw every script of the interface languages: the build draws each
# language's follow button, and the window tests measure every language's captions.
workbench_pkgs=(qt6-base-dev libicu-dev libsodium-dev xvfb xauth appstream dpkg-dev
                fonts-noto-core fonts-wqy-microhei)
# libFuzzer comes with clang's runtime libraries (bench/fuzz.sh).
fuzz_pkgs=(clang libclang-rt-dev)

pkgs=("${engine_pkgs[@]}")
case "$scope" in
  all) pkgs+=("${workbench_pkgs[@]}") ;;
  fuzz) pkgs+=("${fuzz_pkgs[@]}") ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
