#!/usr/bin/env bash
# Upgrades the package without root: the real dpkg installs OLD.deb and then NEW.deb into a
# private root folder (dpkg --root, as an ordinary user), with a user's home beside the
# program. Checks that the upgrade replaced every file of the program with the new one and
# left none of the old behind, that it replaced files rather than writing over them (an old
# program still running keeps its own), that the user's library and settings were not
# touched, that the maintainer scripts ran and left dpkg's records clean, and that removing
# the package takes its files and leaves the user's.
#   scripts/package-upgrade.sh OLD.deb NEW.deb
# Run as root, it drops to the user nobody for the dpkg part. The package's dependencies are
# not in the private root (dpkg is told so); the root end-to-end check installs those.
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
say() { echo "package-upgrade: $*"; }
fail() { echo "package-upgrade: FAILED: $*" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
  as=nobody
  work=$(mktemp -d "${TMPDIR:-/tmp}/gamutor-upgrade.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  cp "$old" "$work/old.deb"
  cp "$new" "$work/new.deb"
  cp "$0" "$work/package-upgrade.sh"
  chown -R "$as:" "$work"
  say "as root: the check runs as the user $as"
  status=0
  runuser -u "$as" -- env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work" TMPDIR="$work" \
    bash "$work/package-upgrade.sh" "$work/old.deb" "$work/new.deb" || status=$?
  exit "$status"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/gamutor-upgrade-root.XXXXXX")
trap 'type stop_program >/dev/null 2>&1 && stop_program; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
sysroot="$work/root"
admin="$sysroot/var/lib/dpkg"
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers" "$sysroot/var/log" "$sysroot/tmp"
touch "$admin/status" "$admin/available"
# Maintainer scripts cannot be run in a chroot without root: dpkg runs them here with
# DPKG_ROOT set to the private root, as Debian's bootstrapping tools do.
# A folder thrown away afterwards needs no sync of each file it unpacks.
dpkg_() {
  dpkg --root="$sysroot" --log="$sysroot/var/log/dpkg.log" --force-not-root \
    --force-script-chrootless --force-depends --force-unsafe-io "$@"
}
pkg=$(dpkg-deb -f "$old" Package)
[ "$(dpkg-deb -f "$new" Package)" = "$pkg" ] || fail "$(basename "$new") is not a $pkg package"
installed_version() { dpkg-query --admindir="$admin" -W -f='${Version} ${Status}' "$pkg"; }

home="$sysroot/home/guitarist"
library="$home/.local/share/Gamutor/GamutorDB97.mdb"
settings="$home/.config/Gamutor/Gamutor.conf"
# The installed program, started as the user on no display, until it has the user's library
# open. Its folder is made read-only while it runs, as a packaged one is to a user (this
# user owns the private root); dpkg, not being root here, needs it writable again.
program_folder=/usr/lib/$pkg
app=""
stop_program() {
  [ -n "$app" ] || return 0
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
  chmod -R u+w "$sysroot$program_folder"
}
run_program() {
  chmod -R a-w "$sysroot$program_folder"
  mkdir -p "$home" "$work/run"
  chmod 700 "$work/run"
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy "$sysroot/usr/bin/$pkg" >"$work/program.log" 2>&1 &
  app=$!
  local deadline=$((SECONDS + 60))
  until ls -l "/proc/$app/fd" 2>/dev/null | grep -qF -- "-> $library"; do
    if ! kill -0 "$app" 2>/dev/null; then
      cat "$work/program.log" >&2
      fail "the installed program ended before it opened the user's library"
    fi
    [ "$SECONDS" -lt "$deadline" ] || { cat "$work/program.log" >&2; fail "the installed program did not open $library within 60 s"; }
    sleep 0.1
  done
  stop_program
}
packaged_intact() { # DEB: the packaged library is still that package's
  cmp -s "$sysroot$packaged" "$work/$1$packaged" \
    || fail "the program wrote into the packaged library $packaged"
}

# What a package holds, one path a line (folders end in /), and each file's digest.
listing() { dpkg-deb -c "$1" | awk '{ print substr($6, 2) }' | sort; }
unpacked() { # DEB FOLDER
  mkdir -p "$2"
  dpkg-deb -x "$1" "$2"
}
# Every path under the program's own folders in the root, and a digest of each file.
program_dirs() { listing "$1" | grep '/$' | grep -x '/usr/lib/[^/]*/' || true; }
digests() { # FOLDER PATH...: each path's kind, mode and link target, and each file's digest
  local base=$1 p files=()
  shift
  (cd "$base" && for p in "$@"; do
    [ -f ".$p" ] && [ ! -L ".$p" ] && files+=(".$p")
  done
  printf '.%s\0' "$@" | xargs -0 stat -c '%F %a %N' 2>&1 | sort
  [ ${#files[@]} -eq 0 ] || sha256sum "${files[@]}") || true
}

unpacked "$old" "$work/old"
unpacked "$new" "$work/new"
mapfile -t old_paths < <(listing "$old" | sed 's:/$::' | grep -v '^$')
mapfile -t new_paths < <(listing "$new" | sed 's:/$::' | grep -v '^$')
scripts_of() {
  dpkg-deb --ctrl-tarfile "$1" | tar -t | sed 's:^\./::' \
    | grep -xE 'preinst|postinst|prerm|postrm|config' | tr '\n' ' ' || true
}
old_scripts=$(scripts_of "$old")
new_scripts=$(scripts_of "$new")

dpkg_ --install "$old" >"$work/dpkg-old.log" 2>&1 \
  || { cat "$work/dpkg-old.log" >&2; fail "dpkg --install $(basename "$old")"; }
[ "$(installed_version)" = "$(dpkg-deb -f "$old" Version) install ok installed" ] \
  || fail "after installing $(basename "$old"): $(installed_version)"

# A user who has used the old version: a library of their own with a scale of their own, and
# their settings. The packaged library is where the program copies it from.
packaged=$(listing "$old" | grep -m1 '/GamutorDB97\.mdb$') || fail "no library in $(basename "$old")"
run_program
packaged_intact old
scales() { sqlite3 "$1" "SELECT COUNT(*) FROM Scales"; }
[ "$(scales "$library")" = "$(scales "$sysroot$packaged")" ] \
  || fail "the first start did not copy the packaged library to $library"
say "the old program's first start copied the library to the user's data folder and left the packaged one as it was"
mkdir -p "$(dirname "$settings")"
sqlite3 "$library" "INSERT INTO Scales (ScaleName, ScaleTypeID, StartNote, ScaleIntervals, Chord)
  SELECT 'My Own Scale', ScaleTypeID, 'C', '2212221', 0 FROM ScaleTypes LIMIT 1"
printf '[General]\nKey=7\nTuning=Drop D\n' >"$settings"
# Every file in the user's home, its digest and mode.
home_state() {
  (cd "$home" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
  find "$home" -printf '%P %m\n' | sort
}
user_before=$(home_state)
own_scale_kept() {
  [ "$(sqlite3 "$library" "SELECT COUNT(*) FROM Scales WHERE ScaleName = 'My Own Scale'")" = 1 ]
}

# An old program still running holds its files open: keep a second link to each of them.
mkdir -p "$work/held"
held=()
for p in "${old_paths[@]}"; do
  if [ -f "$sysroot$p" ] && [ ! -L "$sysroot$p" ]; then
    ln "$sysroot$p" "$work/held/${#held[@]}"
    held+=("$p")
  fi
done

dpkg_ --install "$new" >"$work/dpkg-new.log" 2>&1 \
  || { cat "$work/dpkg-new.log" >&2; fail "dpkg --install $(basename "$new") over $(basename "$old")"; }
[ "$(installed_version)" = "$(dpkg-deb -f "$new" Version) install ok installed" ] \
  || fail "after the upgrade: $(installed_version)"

# The program's files are the new package's, each one: same content, mode and links.
diff <(digests "$work/new" "${new_paths[@]}") <(digests "$sysroot" "${new_paths[@]}") >"$work/diff" \
  || { cat "$work/diff" >&2; fail "the upgrade did not install the new package's files"; }
verify=$(dpkg --root="$sysroot" --verify "$pkg" 2>&1) || fail "dpkg --verify: $verify"
[ -z "$verify" ] || fail "dpkg --verify: $verify"
# Nothing of the old version is left: not in dpkg's list, not in the program's folders.
left=$(comm -23 <(printf '%s\n' "${old_paths[@]}" | sort) <(printf '%s\n' "${new_paths[@]}" | sort) \
  | while read -r p; do [ -e "$sysroot$p" ] || [ -L "$sysroot$p" ] && echo "$p"; done || true)
[ -z "$left" ] || fail "old files left behind by the upgrade: $left"
for d in $(program_dirs "$new"); do
  extra=$(comm -13 <(printf '%s\n' "${new_paths[@]}" | sort) \
    <(cd "$sysroot" && find ".${d%/}" -mindepth 1 | sed 's:^\.::' | sort))
  [ -z "$extra" ] || fail "files in ${d%/} that the new package does not hold: $extra"
done
# Replaced, not written over: each old file a running program holds still reads as before.
for i in "${!held[@]}"; do
  cmp -s "$work/held/$i" "$work/old${held[$i]}" \
    || fail "the upgrade wrote over ${held[$i]} in place instead of replacing it"
done
say "$(dpkg-deb -f "$old" Version) -> $(dpkg-deb -f "$new" Version): ${#new_paths[@]} paths as the new package has them, none of the old left, ${#held[@]} files replaced, not written over"

user_after=$(home_state)
[ "$user_after" = "$user_before" ] || fail "the upgrade changed the user's library or settings in $home"
own_scale_kept \
  || fail "the user's scale is gone after the upgrade"
run_program
packaged_intact new
own_scale_kept \
  || fail "the user's scale is gone after the new program started"
say "the user's library and settings untouched by the upgrade; the new program opened the user's library and left the packaged one as it was"

# The maintainer scripts (today the package has none) ran without error, and dpkg's records
# need no repair.
audit=$(dpkg --root="$sysroot" --audit 2>&1) || fail "dpkg --audit: $audit"
[ -z "$audit" ] || fail "dpkg --audit: $audit"
dpkg_ --remove "$pkg" >"$work/dpkg-remove.log" 2>&1 \
  || { cat "$work/dpkg-remove.log" >&2; fail "dpkg --remove $pkg"; }
gone=$(for p in "${new_paths[@]}"; do
  [ -f "$sysroot$p" ] || [ -L "$sysroot$p" ] && echo "$p"
done || true)
[ -z "$gone" ] || fail "files left after removing the package: $gone"
user_removed=$(home_state)
[ "$user_removed" = "$user_before" ] || fail "removing the package changed the user's library or settings"
say "maintainer scripts: old ${old_scripts:-none}, new ${new_scripts:-none}; dpkg's records clean; removal took the package's files and left the user's"
say "passed"
