#!/usr/bin/env bash
# Installs what is missing, builds the engine and the command line, and
# repairs PDF files:  scripts/repair.sh [OPTION]... DAMAGED.pdf... (the options of quillon)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -lt 1 ]; then
  echo "usage: scripts/repair.sh [OPTION]... DAMAGED.pdf... (see quillon --help)" >&2
  exit 2
fi

"$here/scripts/install-deps.sh" engine
# The release preset, narrowed to what the repair needs.
(cd "$here" && cmake --preset release -DQUILLON_ENGINE_ONLY=ON >/dev/null)
cmake --build "$here/build-release" --target quillon -j "$(nproc)" >/dev/null
exec "$here/build-release/bin/quillon" "$@"
