#!/bin/sh
# Installs the Debian packages that Tarvenix needs:
#   ./scripts/setup.sh          what building and running the programs need
#   ./scripts/setup.sh --tests  that and what the tests and the benchmark need
# Quick when everything is already there: apt is only called for missing packages.
set -e
PACKAGES="
build-essential cmake pkg-config sox
qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-serialport-dev libqt6dbus6 libqt6svg6
libqt6multimedia6 qt6-qpa-plugins qt6-translations-l10n
gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-pulseaudio
gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly timgm6mb-soundfont
libpulse-dev dbus xdg-utils
fonts-dejavu-core fonts-liberation2 fonts-texgyre fonts-comfortaa fonts-cantarell
"
TEST_PACKAGES="
pulseaudio pulseaudio-utils libsox-fmt-mp3
faketime socat python3 python3-dbusmock dbus-x11 xvfb xauth x11-apps imagemagick
util-linux mount procps x11-utils xdotool openbox
clang libclang-rt-14-dev
"
case "$1" in
"") ;;
--tests) PACKAGES="$PACKAGES $TEST_PACKAGES" ;;
*) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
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
