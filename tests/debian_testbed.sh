#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# A throwaway root of this machine's Debian release, where the packages are
# installed and tested instead of on this machine itself.
#
# "unpack DIR" makes DIR such a root: a minimal system with what the
# packages' tests need, from a tarball that mmdebstrap makes once and that
# is kept outside the tree, in ${XDG_CACHE_HOME:-~/.cache}/radiospell/
# (made again when the list of packages changes or it is a week old).
# "run DIR COMMAND..." runs COMMAND, in a clean environment, in mount and
# PID namespaces of its own where DIR has its own /proc and /dev: COMMAND
# can chroot into DIR, and nothing mounted or started there outlives it.
# ("enter" is what "run" does inside them.) Both need root; two runs at
# once share only the tarball.
# Usage: debian_testbed.sh unpack DIR | run DIR COMMAND...
set -eu
fail() { echo "debian_testbed.sh: $*" >&2; exit 1; }
[ "$(id -u)" = 0 ] || fail "needs root"
[ $# -ge 2 ] || fail "usage: debian_testbed.sh unpack DIR | run DIR COMMAND..."
action=$1 root=$2
shift 2

arch=$(dpkg --print-architecture)
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$release" ] || fail "no VERSION_CODENAME in /etc/os-release"
# What the tests in debian/tests need, and apt-utils, with which autopkgtest
# gives the packages to apt.
packages=apt-utils,python3,cmake,ninja-build,g++,pkg-config,dpkg-dev
mirror=http://deb.debian.org

# The tarball for these packages, made when missing or stale, under a lock
# so that two runs at once make it once; it is replaced whole, never
# changed in place, so a run that has started reading it reads it whole.
tarball() {
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/radiospell
  mkdir -p "$cache"
  key=$(echo "$release $arch $packages $mirror" | sha256sum | cut -c 1-12)
  file=$cache/debian-$release-$arch-$key.tar
  (
    flock 9
    if [ -z "$(find "$file" -mtime -7 2>/dev/null)" ]; then
      echo "debian_testbed.sh: making $file" >&2
      # What a run that was stopped left half made.
      rm -rf "$cache/making-"*
      made=$cache/making-$$.tar
      mmdebstrap --quiet --format=tar --variant=apt --architectures="$arch" \
        --include="$packages" --skip=cleanup/apt/lists "$release" "$made" \
        "deb $mirror/debian $release main" \
        "deb $mirror/debian $release-updates main" \
        "deb $mirror/debian-security $release-security main" ||
        { rm -f "$made"; fail "mmdebstrap $release for $arch failed"; }
      rm -f "$cache/debian-$release-$arch-"*.tar
      mv "$made" "$file"
    fi
  ) 9>"$cache/lock"
  echo "$file"
}

# Inside the namespaces: DIR's own /proc, and a /dev with only the usual
# devices and a terminal multiplexer of its own.
enter() {
  root=$1
  shift
  mount -t proc proc "$root/proc"
  mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
  for device in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<EOF
$device
EOF
    mknod -m 666 "$root/dev/$name" c "$major" "$minor"
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
  ln -s pts/ptmx "$root/dev/ptmx"
  ln -s /proc/self/fd "$root/dev/fd"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  exec env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"
}

case $action in
unpack)
  file=$(tarball)
  mkdir "$root" || fail "cannot make $root"
  tar -C "$root" -xf "$file" || fail "unpacking $file into $root failed"
  ;;
run)
  [ -d "$root/proc" ] || fail "$root is not an unpacked root"
  [ $# -gt 0 ] || fail "run: no command"
  exec unshare --mount --propagation private --pid --fork --kill-child \
    sh "$0" enter "$root" "$@"
  ;;
enter)
  enter "$root" "$@"
  ;;
*)
  fail "unknown action $action"
  ;;
esac
