#!/bin/sh
# Installs every Debian package that the build, the program and the tests need.
# Quick when everything is already there: apt is only called for missing packages.
set -e
PACKAGES="
build-essential cmake pkg-config
qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-serialport-dev libqt6dbus6 libqt6svg6
libqt6multimedia6 qt6-qpa-plugins qt6-translations-l10n
gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-pulseaudio
gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly timgm6mb-soundfont libsox-fmt-mp3
libpulse-dev pulseaudio pulseaudio-utils
sox faketime socat python3 python3-dbusmock dbus dbus-x11 xvfb xauth x11-apps imagemagick
util-linux mount procps fonts-dejavu-core x11-utils xdotool
fonts-liberation2 fonts-texgyre fonts-comfortaa fonts-cantarell openbox
clang libclang-rt-14-dev
"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi
