#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Keeps one wineserver up for a whole test run. Started, and the prefix
# warmed, with every standard stream on /dev/null, so that neither the
# server nor wine's helper services hold a test's pipes open afterwards.
# Usage: wine_session.sh start PROGRAM.exe | stop
set -eu
case $1 in
start)
  mkdir -p "$WINEPREFIX"
  wineserver -p </dev/null >/dev/null 2>&1
  wine "$2" </dev/null >/dev/null 2>&1
  ;;
stop)
  wineserver -k
  ;;
esac
