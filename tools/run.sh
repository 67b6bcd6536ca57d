#!/usr/bin/env bash
# The main job on this machine, without a radio: installs what is missing, builds,
# makes the sample host log install folder the first time (ORVANTA_SAMPLE_DIR,
# default ~/.local/share/Orvanta/sample-hostlog, ORVANTA_SAMPLE_QSOS QSOs, 20000),
# sets up a demo copy of Orvanta (ORVANTA_DEMO_DIR, default
# ~/.local/share/Orvanta/demo) whose WSJT-X is the decoder simulator, starts the
# stand-in host log and then Orvanta. Orvanta starts the simulator, which plays
# about five minutes of FT8 and FT4 (ORVANTA_DEMO_SCRIPT, ORVANTA_DEMO_SPEED) and
# closes; Orvanta closes with it. Closing Orvanta or the stand-in ends it too,
# and nothing is left running.
#
# The demo's Orvanta.ini is written on the first run only: what is changed in the
# program's window is kept, a real decoder's path on the Settings tab included.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target Orvanta Lumbra_Log3 lumbra-ctl make-sample-hostlog decodersim

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running without a screen (QT_QPA_PLATFORM=offscreen). Ctrl+C ends it."
  export QT_QPA_PLATFORM=offscreen
fi

# Where a session gives no runtime folder (root on a console, a container), the
# one Qt would fall back to, made private as it must be; the stand-in's window
# socket lies there.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/runtime-$(id -un)"
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
  chmod 0700 "$XDG_RUNTIME_DIR" 2>/dev/null || true
fi

data="${XDG_DATA_HOME:-$HOME/.local/share}/Orvanta"
sample="${ORVANTA_SAMPLE_DIR:-$data/sample-hostlog}"
demo="${ORVANTA_DEMO_DIR:-$data/demo}"
ctl="$root/build/standin/app/lumbra-ctl"
sim="$root/build/tools/decodersim"

if [ ! -f "$sample/db/logs.mdb" ]; then
  build/standin/sampledata/make-sample-hostlog "$sample" "${ORVANTA_SAMPLE_QSOS:-20000}"
else
  build/standin/sampledata/make-sample-hostlog --register-only "$sample"
fi

# The demo program: a copy of Orvanta with its own settings beside it, and the
# simulator under the name of WSJT-X, set up by decodersim.ini beside that name.
mkdir -p "$demo"
cp -f build/src/app/Orvanta build/src/app/1.wav "$demo/"
ln -sfn "$sim/decodersim" "$demo/wsjtx"
if [ ! -f "$demo/Orvanta.ini" ]; then
  # Start WSJT-X with the program, show the Activity window, fill the host log's
  # frequency as "14.074.00", light RR73 and 73 in pale yellow, close with the
  # decoder or the host log; the Activity window along the top of the screen, the
  # main window beside it (on a screen of 96 dots per inch; elsewhere the desktop
  # places them).
  printf '%s\r\n' '[TfrmMain]' 'cbautowsjtx_Checked=True' "edWSJTX_Text=$demo/wsjtx" \
    'cbActivityShow_Checked=True' 'cbFreq_Checked=True' 'RadioGroup_ItemIndex=1' 'cbRR73_Checked=True' \
    'RzLabel2_Color=8454143' 'cbClose_Checked=True' 'cbCloseafterLumbra_Checked=True' \
    'FormVersion=0' 'PixelsPerInch=96' 'NormPos=1020,0,1256,340' \
    '[TfrmWSJTMonitor]' 'FormVersion=0' 'PixelsPerInch=96' 'NormPos=0,0,1011,42' > "$demo/Orvanta.ini"
  echo "Made the demo program in $demo (its settings: $demo/Orvanta.ini)."
fi
# The simulator sends to the port Orvanta listens on.
port="$(sed -n 's/^edIntUDPPort_Text=\([0-9]*\).*/\1/p' "$demo/Orvanta.ini" | head -n 1)"
cat > "$demo/decodersim.ini" <<EOF
script=${ORVANTA_DEMO_SCRIPT:-$sim/scripts/five-minutes.sim}
port=${port:-2237}
speed=${ORVANTA_DEMO_SPEED:-1}
pidfile=$demo/decodersim.pid
log=$demo/decodersim.log
EOF
: > "$demo/decodersim.log"

# The host log's editor below the Activity window.
build/standin/app/Lumbra_Log3 -qwindowgeometry +0+60 &
standin=$!
orvanta=""
finish() {
  # Orvanta first (it gives rig control back to the host log as it closes), what
  # landed in the host log, then the simulator (started by Orvanta) if it still
  # plays, and the stand-in. Whatever of this fails, the rest still runs.
  set +e
  if [ -n "$orvanta" ] && kill -0 "$orvanta" 2>/dev/null; then
    kill -TERM "$orvanta" 2>/dev/null || true
    wait "$orvanta" 2>/dev/null || true
  fi
  newest="$("$ctl" last 1 2>/dev/null | sed -n 's/^ *"\(callSign\|qsoDate\|qsoTime\|digiBand\|qsoMode\)": "\(.*\)",*$/\2/p' | tr '\n' ' ')"
  if [ -n "$newest" ]; then
    echo "The host log's newest QSO: $newest"
  fi
  if [ -f "$demo/decodersim.pid" ]; then
    pid="$(cat "$demo/decodersim.pid")"
    if [ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$sim/decodersim" ]; then
      kill -TERM "$pid" 2>/dev/null || true
      sleep 0.2
      kill -TERM "$pid" 2>/dev/null || true
    fi
  fi
  "$ctl" quit >/dev/null 2>&1 || kill "$standin" 2>/dev/null || true
  wait "$standin" 2>/dev/null || true
}
trap finish EXIT
for _ in $(seq 100); do
  "$ctl" state >/dev/null 2>&1 && break
  sleep 0.1
done

echo "Orvanta starts its WSJT-X: the decoder simulator playing $(basename "$(sed -n 's/^script=//p' "$demo/decodersim.ini")")"
echo "(what it sends: $demo/decodersim.log; the host log's newest QSOs: $ctl last 5)."
# A decoder already running (a real WSJT-X, say) keeps Orvanta from starting its own.
for comm in /proc/[0-9]*/comm; do
  if [ "$(cat "$comm" 2>/dev/null)" = wsjtx ]; then
    echo "Note: a program named wsjtx is running already; Orvanta will ask you to close it before it starts its own."
    break
  fi
done

cd "$demo"
"$demo/Orvanta" "$@" &
orvanta=$!
set +e
wait "$orvanta"
status=$?
set -e
exit "$status"
