#!/bin/sh
# Usage: dependency-root.sh ROOT PACKAGE.deb...
#
# Makes ROOT, a folder that does not exist yet, a root file system that
# holds what the given packages declare they need and nothing else: every
# package that their Depends and Pre-Depends name, and so on down, taken
# from this machine's installed packages (their files and their records in
# dpkg's database). The given packages themselves are left for
# `dpkg --root`.
#
# The root is deliberately smaller than a Debian system: not even the
# essential packages are there unless a dependency names them, so a program
# that starts in it needs nothing its package does not declare.
set -eu
root=$1
shift

fail() {
  echo "dependency-root: $*" >&2
  exit 1
}

# One line per relation, its alternatives separated by spaces; versions,
# architecture qualifiers and restrictions dropped ("a (>= 1) | b:any, c"
# gives "a b" and "c").
relations() {
  tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' -e 's/:[a-z0-9-]*//g' \
                    -e 's/|/ /g' -e 's/^ *//' -e 's/ *$//' | grep -v '^$' || true
}

lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT

# "NAME PACKAGE" for every installed package under its own name and under
# each virtual name it provides.
dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' |
  awk -F'|' '$1 ~ /^ii/ {
    print $2, $2
    n = split($3, provided, ",")
    for (i = 1; i <= n; i++) {
      name = provided[i]; sub(/^ */, "", name); sub(/[ (:].*/, "", name)
      if (name != "") print name, $2
    }
  }' >"$lists/providers"

[ ! -e "$root" ] || fail "$root exists already"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/proc" "$root/tmp"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
chmod 1777 "$root/tmp"
# This machine's merged /usr: /bin, /lib and the like are links into /usr,
# made here relative so that they point into the root. The files are then
# unpacked in one go into this otherwise empty folder; tar makes the links
# among them only at the end, so no file lands outside the root.
aliases=
for dir in bin sbin lib lib32 lib64 libx32; do
  if [ -L "/$dir" ]; then
    target=$(readlink "/$dir")
    mkdir -p "$root/${target#/}"
    ln -s "${target#/}" "$root/$dir"
    aliases="$aliases -e ^/$dir\$"
  fi
done

: >"$lists/present"
for deb in "$@"; do
  dpkg-deb -f "$deb" Package >>"$lists/present"
done
for deb in "$@"; do
  dpkg-deb -f "$deb" Depends
  dpkg-deb -f "$deb" Pre-Depends
done | relations >"$lists/todo"

: >"$lists/added"
while [ -s "$lists/todo" ]; do
  read -r alternatives <"$lists/todo"
  sed -i 1d "$lists/todo"
  satisfied=
  for name in $alternatives; do
    if grep -qx "$name" "$lists/present"; then satisfied=1; fi
  done
  [ -z "$satisfied" ] || continue
  package=
  for name in $alternatives; do
    package=$(awk -v name="$name" '$1 == name { print $2; exit }' "$lists/providers")
    [ -z "$package" ] || break
  done
  [ -n "$package" ] || fail "no installed package satisfies '$alternatives'"
  if ! grep -qx "$package" "$lists/present"; then
    echo "$package" >>"$lists/present"
    echo "$package" >>"$lists/added"
  fi
  # Where the name is a virtual one, it is satisfied from now on as well.
  echo "$name" >>"$lists/present"
  dpkg-query -W -f='${Depends}\n${Pre-Depends}\n' "$package" | relations >>"$lists/todo"
done

[ -s "$lists/added" ] || exit 0

# Their files, without documentation, manual pages and translations, which
# no program needs to start; directories come with the files in them.
# shellcheck disable=SC2046,SC2086
dpkg-query -L $(cat "$lists/added") | grep '^/' |
  grep -v -e '^/usr/share/doc/' -e '^/usr/share/man/' -e '^/usr/share/locale/' -e '^/usr/share/info/' \
          -e '^$' $aliases |
  sort -u | while IFS= read -r path; do
    if [ -L "$path" ] || { [ -e "$path" ] && [ ! -d "$path" ]; }; then
      printf '%s\n' "${path#/}"
    fi
  done >"$lists/files"
tar -C / --no-recursion -cf - -T "$lists/files" | tar -C "$root" -xf -

while read -r package; do
  dpkg-query -s "$package"
  echo
  for list in /var/lib/dpkg/info/"$package".list /var/lib/dpkg/info/"$package":*.list; do
    if [ -e "$list" ]; then cp "$list" "$root/var/lib/dpkg/info/"; fi
  done
done <"$lists/added" >"$root/var/lib/dpkg/status"
