#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a packager would. In the given build folder (build/ by default)
# it makes the package with cpack, runs lintian on it (any error fails) and asks apt whether its
# dependencies can be met on this machine. It then unpacks the package into a scratch folder,
# validates the desktop entry and the AppStream metainfo found there, and starts the unpacked
# program by its desktop entry's command on Qt's offscreen platform. The generic plugin of this
# folder closes the main window once it is shown, as its close box would; the program must end
# with exit code 0.
#
#   tests/package/check.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}

rm -f "$build"/halvorix_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(echo "$build"/halvorix_*.deb)
echo "Made $package"
dpkg-deb --field "$package" Package Version Architecture Depends Recommends

lintian --fail-on error "$package"
apt-get install --simulate --quiet=2 "./$package" >/dev/null
echo "apt can install it here: its dependencies are met or can be met"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$package" "$root"
desktop_entry=$root/usr/share/applications/halvorix.desktop
desktop-file-validate "$desktop_entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

# The menu entry's command, found first among the unpacked programs.
command=$(sed -n 's/^Exec=//p' "$desktop_entry")
echo "Starting the unpacked program as the menu entry does: $command"
status=0
# shellcheck disable=SC2086 # the command's words, as the desktop splits them
output=$(PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen \
    QT_PLUGIN_PATH="$PWD/$build/tests/package/plugins" QT_QPA_GENERIC_PLUGINS=closeonshow \
    timeout 60 $command) || status=$?
echo "$output"
if ! grep -qx "shown: Halvorix Version 3.0" <<<"$output"; then
    echo "The main window of the unpacked program did not show." >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "The unpacked program ended with exit code $status after its window was closed." >&2
    exit 1
fi
echo "The unpacked program showed its main window and ended with exit code 0 when it was closed."
