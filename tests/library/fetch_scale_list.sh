#!/usr/bin/env bash
# Takes the scale list out of Debian's tuxguitar package, without installing it, into
# <destination folder>/scales.xml; a copy already there is kept.
#   fetch_scale_list.sh <destination folder>
# When the package cannot be had the tests that read the list skip, except under CI=true,
# where this fails.
set -uo pipefail
dest=${1:?usage: fetch_scale_list.sh <destination folder>}
[ -s "$dest/scales.xml" ] && exit 0
mkdir -p "$dest"
work=$(mktemp -d /tmp/gamutor-scalelist.XXXXXX)
trap 'rm -rf "$work"' EXIT

fetch() {
  (cd "$work" && apt-get download -qq tuxguitar >/dev/null 2>&1) || return 1
  dpkg-deb -x "$work"/tuxguitar_*.deb "$work/root" || return 1
  [ -s "$work/root/usr/share/tuxguitar/scales/scales.xml" ] || return 1
  cp "$work/root/usr/share/tuxguitar/scales/scales.xml" "$dest/scales.xml.part" &&
    mv "$dest/scales.xml.part" "$dest/scales.xml"
}

if ! fetch; then
  # A machine that never read the package lists knows no tuxguitar to download.
  if [ "$(id -u)" -eq 0 ] && apt-get update -qq >/dev/null 2>&1 && fetch; then
    exit 0
  fi
  if [ "${CI:-}" = "true" ]; then
    echo "fetch_scale_list.sh: could not take scales.xml from the tuxguitar package" >&2
    exit 1
  fi
  echo "fetch_scale_list.sh: no tuxguitar package to be had; the tests that read its scale list skip"
fi
exit 0
