#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/install-deps.sh [engine|all|bench|fuzz]   (default: all)
#   bench: the peers and tools the benchmarks in bench/ measure beside quillon
#   fuzz: the engine's packages and clang with its libFuzzer runtime
set -euo pipefail

scope=${1:-all}

# libicu-dev: the command line's locale table is made from ICU at build time
# (the program itself does not link ICU). nettle-dev: the ciphers and hashes
# of encrypted documents. jq: the command line's tests read the repair report
# it writes with a JSON reader other than its own.
engine_pkgs=(g++ cmake ninja-build pkg-config re2c bison zlib1g-dev libicu-dev nettle-dev
             libgtest-dev libbenchmark-dev qpdf poppler-utils jq)
# Qt's own translations put the standard dialogs into the interface language.
# The fonts draw every script of the interface languages: the build draws each
# language's follow button, and the window tests measure every language's captions.
# The package check builds the Debian packages (dpkg-dev, file, binutils),
# judges them with lintian and installs them into a root of its own.
# Poppler's Qt binding draws the preview of a repaired document; only the
# workbench links it.
workbench_pkgs=(qt6-base-dev qt6-translations-l10n libsodium-dev libpoppler-qt6-dev xvfb xauth appstream
                fonts-noto-core fonts-wqy-microhei
                dpkg-dev file binutils lintian)

# Measured beside quillon by the benchmarks, and the interpreter of their
# scripts; never needed by a test.
bench_pkgs=(mupdf-tools ghostscript time python3)

# libFuzzer comes with clang's runtime libraries (bench/fuzz.sh).
fuzz_pkgs=(clang libclang-rt-dev)

pkgs=("${engine_pkgs[@]}")
case "$scope" in
  all) pkgs+=("${workbench_pkgs[@]}") ;;
  bench) pkgs+=("${bench_pkgs[@]}") ;;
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
