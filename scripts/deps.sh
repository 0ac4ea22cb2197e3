#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail
PKGS=(
  g++ cmake ninja-build pkg-config ccache
  libapr1-dev
  nettle-dev
  nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  gcab
  clang-14 libclang-rt-14-dev
  qtbase5-dev qttools5-dev qttools5-dev-tools
  # QtCore's signal watch: the MC gate tells which window a call belongs to.
  qtbase5-private-dev
  # Qt's own Chinese texts (qtbase_zh_CN.qm): the file dialog in the Chinese console.
  qttranslations5-l10n
  xvfb xauth
  imagemagick x11-utils xdotool
  # "Times" resolves to the metric-compatible Liberation Serif, so texts fit
  # the fixed sizes; WenQuanYi gives the Chinese texts their glyphs.
  fonts-liberation fonts-wqy-microhei
  # Draws the console's pictures (kestrun/resources/make_images.py).
  python3-pil
  # The local FTP server behind the firmware dialogs' "Default FTP".
  python3-pyftpdlib
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
