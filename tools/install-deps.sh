#!/usr/bin/env bash
# Installs the Debian packages Orvanta needs to build, test and run; does nothing
# when they are all present. Needs root (or sudo) on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev
  libqt6sql6-sqlite libsqlite3-dev libgl-dev
  # The host log's databases through ODBC: the driver manager, the SQLite driver
  # the tests reach the stand-in's files with, and Qt's QODBC plugin.
  unixodbc libsqliteodbc libqt6sql6-odbc
  libgtest-dev libgmock-dev libbenchmark-dev
  libsimpleini-dev
  clang libclang-rt-14-dev
  xvfb xauth
  wsjtx-data
  g++-mingw-w64-x86-64 wine64 googletest
  # A real decoder and its reference UDP server for the tests with WSJT-X, and
  # xdotool to drive its windows on Xvfb.
  wsjtx xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
