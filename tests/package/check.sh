#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a packager would. In the given build folder (build/ by default)
# it makes the package with cpack, runs lintian on it (any error fails) and asks apt whether its
# dependencies can be met on this machine. It then unpacks the package into a scratch folder,
# validates the desktop entry and the AppStream metainfo found there, and starts the unpacked
# program by its desktop entry's command on Qt's offscreen platform. The generic plugin of this
# folder closes the main window once it is shown, as its close box would; the program must end
# with exit code 0. Started again with no QT_PLUGIN_PATH, the unpacked program prints its working
# to a PDF file, which must hold its one page.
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

# The printing module is found where the package puts it, from the program's own folder: no
# QT_PLUGIN_PATH leads to it. The plugin that calculates and prints as the student would stands in
# the program's folder, where Qt looks for plugins as well, and the settings go to the scratch
# folder.
mkdir "$root/usr/bin/generic"
cp "$build"/tests/package/print_plugins/generic/libprint_on_show.so "$root/usr/bin/generic/"
pdf=$root/working.pdf
echo "Printing the working from the unpacked program to $pdf"
status=0
# shellcheck disable=SC2086 # the command's words, as the desktop splits them
output=$(env -u QT_PLUGIN_PATH PATH="$root/usr/bin:$PATH" XDG_CONFIG_HOME="$root/config" \
    QT_QPA_PLATFORM=offscreen QT_QPA_GENERIC_PLUGINS=printonshow HALVORIX_PRINT_TO="$pdf" \
    timeout 60 $command) || status=$?
echo "$output"
if [ "$status" -ne 0 ] || ! grep -qx "pressed Print" <<<"$output" || [ ! -s "$pdf" ]; then
    echo "The unpacked program did not print its working to $pdf (exit code $status)." >&2
    exit 1
fi
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
if [ "$pages" != 1 ] || ! pdftotext "$pdf" - | grep -qx "page 1 of 1"; then
    echo "The printed working has $pages pages, not the one page numbered \"page 1 of 1\"." >&2
    exit 1
fi
echo "The unpacked program printed its working: one page, \"page 1 of 1\"."
