#!/usr/bin/env bash
# Installs the package into a throw-away Debian system as a user would, with apt-get, and
# starts it there as an ordinary user on a virtual display: the window must appear and the
# user's library must be made in that user's data folder. Then upgrades to a rebuilt package
# and checks that the user's library was not touched.
#   scripts/package-e2e.sh OLD.deb NEW.deb [DISPLAY]
# Needs root (debootstrap, chroot, mounts). The base system, with the package's
# dependencies already installed, is kept as a tarball under build/package/ so that reruns
# take seconds; remove it to start from a fresh debootstrap.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
old=$(realpath "$1")
new=$(realpath "$2")
display=${3:-}
out="$root/build/package"
cache="$out/chroot-cache/bookworm-minbase.tar"
suite=bookworm
user=guitarist

if [ "$(id -u)" -ne 0 ]; then
  echo "package-e2e: needs root for debootstrap and chroot" >&2
  exit 77
fi

# The mounts below live in a mount namespace of this script's own where one can be had: they
# go with it. In a chroot or a container whose / is not a mount point there is none; the
# mounts are then made in the system's own table and the clean-up removes them.
if [ -z "${GAMUTOR_E2E_INSIDE:-}" ]; then
  export GAMUTOR_E2E_INSIDE=1
  if unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private "$0" "$@"
  fi
  echo "package-e2e: no mount namespace here; a plain chroot, its mounts removed afterwards"
fi

say() { echo "package-e2e: $*"; }
fail() { echo "package-e2e: FAILED: $*" >&2; exit 1; }

# The Debian mirror this machine's own apt uses.
mirror() {
  local m=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    m=$(awk '/^URIs:/{u=$2} /^Suites:/ && / '"$suite"'( |$)/ {print u; exit}' \
      /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "$m" ] && [ -f /etc/apt/sources.list ]; then
    m=$(awk '$1=="deb" && $3=="'"$suite"'" {print $2; exit}' /etc/apt/sources.list)
  fi
  [ -n "$m" ] || fail "no Debian $suite mirror in this machine's apt sources"
  echo "$m"
}

sysroot=$(mktemp -d "$out/e2e-root.XXXXXX")
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  local m
  for m in "$sysroot/tmp/.X11-unix" "$sysroot/dev" "$sysroot/proc"; do
    if mountpoint -q "$m" 2>/dev/null; then
      umount -R "$m" 2>/dev/null || umount -R -l "$m" 2>/dev/null || true
    fi
  done
  rm -rf --one-file-system "$sysroot"
}
trap cleanup EXIT

in_root() { chroot "$sysroot" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
# The binds are slaves: their removal never travels back to the system's own /dev.
mount_all() {
  mount -t proc proc "$sysroot/proc"
  mount --rbind /dev "$sysroot/dev"
  mount --make-rslave "$sysroot/dev"
  mkdir -p "$sysroot/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$sysroot/tmp/.X11-unix"
  mount --make-slave "$sysroot/tmp/.X11-unix"
  cp -L /etc/resolv.conf "$sysroot/etc/resolv.conf" 2>/dev/null || true
}
unmount_all() { umount -R "$sysroot/proc" "$sysroot/dev" "$sysroot/tmp/.X11-unix"; }

started=$(date +%s)
if [ -f "$cache" ]; then
  say "base system from $cache"
  tar -C "$sysroot" -xf "$cache"
else
  say "making a $suite minbase system with debootstrap"
  debootstrap --variant=minbase "$suite" "$sysroot" "$(mirror)" >"$out/debootstrap.log" 2>&1 \
    || { tail -n 20 "$out/debootstrap.log" >&2; fail "debootstrap"; }
  mount_all
  in_root apt-get update -qq
  # The package's dependencies are fetched once and kept in the tarball; the package itself
  # is removed again so each run installs it afresh.
  cp "$old" "$sysroot/tmp/"
  in_root apt-get install -y -qq "/tmp/$(basename "$old")" >/dev/null
  in_root apt-get purge -y -qq gamutor >/dev/null
  in_root apt-get clean
  rm -f "$sysroot/tmp/"*.deb
  unmount_all
  mkdir -p "$(dirname "$cache")"
  tar -C "$sysroot" -cf "$cache.part" . && mv "$cache.part" "$cache"
fi
# The tarball keeps the folder's own mode; the system's root folder is open to its users.
chmod 755 "$sysroot"
mount_all
in_root useradd --create-home --uid 1000 --shell /bin/sh "$user"
home="$sysroot/home/$user"
library="$home/.local/share/Gamutor/GamutorDB97.mdb"

if [ -z "$display" ]; then
  n=120
  while [ -e "/tmp/.X$n-lock" ] || [ -S "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$out/e2e-xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  display=":$n"
fi

install_deb() {
  cp "$1" "$sysroot/tmp/"
  in_root apt-get install -y -qq "/tmp/$(basename "$1")" >"$out/e2e-apt.log" 2>&1 \
    || { cat "$out/e2e-apt.log" >&2; fail "apt-get install ./$(basename "$1")"; }
  rm -f "$sysroot/tmp/$(basename "$1")"
}

# Starts gamutor from the menu's command as a user (default: the guitarist) and waits for
# its window.
launch() {
  local who=${1:-$user}
  chroot --userspec="$who:$who" "$sysroot" env -i PATH=/usr/bin:/bin HOME="/home/$who" \
    USER="$who" DISPLAY="$display" QT_QPA_PLATFORM=xcb gamutor \
    >"$out/e2e-gamutor.log" 2>&1 &
  app=$!
}
window_width() {
  DISPLAY="$display" xwininfo -name Gamutor 2>/dev/null | awk '/Width:/{print $NF}'
}
start_as_user() {
  launch
  # Shown means mapped and painted: the main window's white background fills the middle of
  # its place on the screen, where the bare display is black.
  local info crop
  for _ in $(seq 150); do
    info=$(DISPLAY="$display" xwininfo -name Gamutor 2>/dev/null || true)
    if grep -q IsViewable <<<"$info"; then
      crop=$(awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF}
        END {printf "%dx%d+%d+%d", w/2, h/2, x+w/4, y+h/4}' <<<"$info")
      if DISPLAY="$display" import -window root "$out/e2e-window.png" 2>/dev/null \
        && [ "$(convert "$out/e2e-window.png" -crop "$crop" -format '%[fx:mean>0.5]' info:)" = 1 ]; then
        return 0
      fi
    fi
    kill -0 "$app" 2>/dev/null || { cat "$out/e2e-gamutor.log" >&2; fail "gamutor ended before its window appeared"; }
    sleep 0.2
  done
  cat "$out/e2e-gamutor.log" >&2
  fail "no Gamutor window shown within 30 s (last screen: $out/e2e-window.png)"
}
stop_app() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
}
scale_count() { sqlite3 "$library" "SELECT COUNT(*) FROM Scales"; }

install_deb "$old"
[ "$(in_root dpkg-query -W -f='${Version}' gamutor)" = "$(dpkg-deb -f "$old" Version)" ] || fail "version"
[ -L "$sysroot/usr/bin/gamutor" ] || fail "/usr/bin/gamutor is not a link"

start_as_user
stop_app
[ -f "$library" ] || fail "no library in the user's data folder ($library)"
[ "$(stat -c %u "$library")" = 1000 ] || fail "the user's library is not the user's own"
[ "$(scale_count)" = "$(sqlite3 "$sysroot/usr/lib/gamutor/GamutorDB97.mdb" "SELECT COUNT(*) FROM Scales")" ] \
  || fail "the user's library is not a copy of the default one"
say "first start made $library ($(scale_count) scales)"

# A user whose home cannot be written gets the message naming the library and the
# reason, and no main window: only the message box (far narrower) is shown.
in_root useradd --create-home --uid 1001 --shell /bin/sh reader
chmod 555 "$sysroot/home/reader"
launch reader
for _ in $(seq 150); do
  [ -n "$(window_width)" ] && break
  kill -0 "$app" 2>/dev/null || fail "gamutor ended without showing why it cannot start"
  sleep 0.2
done
width=$(window_width)
[ -n "$width" ] || fail "no message for a home that cannot be written"
[ "$width" -lt 800 ] || fail "a main window ($width pixels wide) opened without a library"
DISPLAY="$display" import -window root "$out/e2e-readonly-home.png" 2>/dev/null || true
stop_app
[ ! -e "$sysroot/home/reader/.local" ] || fail "something was written into the read-only home"
say "a read-only home: a message and no window"

# The user's own scale, then the upgrade.
sqlite3 "$library" "INSERT INTO Scales (ScaleName, ScaleTypeID, StartNote, ScaleIntervals, Chord)
  SELECT 'My Own Scale', ScaleTypeID, 'C', '2212221', 0 FROM ScaleTypes LIMIT 1"
before=$(sha256sum <"$library")
install_deb "$new"
[ "$(in_root dpkg-query -W -f='${Version}' gamutor)" = "$(dpkg-deb -f "$new" Version)" ] || fail "upgrade"
[ "$(sha256sum <"$library")" = "$before" ] || fail "the upgrade changed the user's library"
start_as_user
stop_app
[ "$(sqlite3 "$library" "SELECT COUNT(*) FROM Scales WHERE ScaleName = 'My Own Scale'")" = 1 ] \
  || fail "the user's scale is gone after the upgrade"
say "upgraded to $(dpkg-deb -f "$new" Version); the user's library kept its own scale"
say "passed in $(( $(date +%s) - started )) s"
