#!/usr/bin/env bash
# Installs what is missing, builds Orvanta and the stand-in host log, makes a
# sample host log install folder the first time (ORVANTA_SAMPLE_DIR, default
# ~/.local/share/Orvanta/sample-hostlog, 20000 QSOs), starts the stand-in on it
# and then Orvanta. Closing Orvanta ends the stand-in too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target Orvanta Lumbra_Log3 make-sample-hostlog

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running without a screen (QT_QPA_PLATFORM=offscreen). Ctrl+C ends it."
  export QT_QPA_PLATFORM=offscreen
fi

sample="${ORVANTA_SAMPLE_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/Orvanta/sample-hostlog}"
if [ ! -f "$sample/db/logs.mdb" ]; then
  build/standin/sampledata/make-sample-hostlog "$sample" "${ORVANTA_SAMPLE_QSOS:-20000}"
else
  build/standin/sampledata/make-sample-hostlog --register-only "$sample"
fi

build/standin/app/Lumbra_Log3 &
standin=$!
trap 'kill "$standin" 2>/dev/null || true' EXIT
build/src/main/Orvanta "$@"
