#!/usr/bin/env bash
# Installs the Debian packages the build needs, where they are missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      libpng-dev libjpeg62-turbo-dev libfreetype-dev libpugixml-dev nlohmann-json3-dev
      libsdl2-dev libmpg123-dev libmp3lame-dev openjdk-17-jdk-headless fonts-dejavu-core xvfb xauth xdotool
      x11-apps libpixman-1-dev clang clang-format libclang-rt-14-dev libcurl4-openssl-dev libssl-dev
      locales)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
