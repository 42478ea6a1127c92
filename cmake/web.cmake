# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# WebAssembly from Debian's emscripten, for the page; what the build runs
# of its own (the tests) runs under node. Debian's node is not always the
# one on PATH, and emscripten's JS output needs fetch left out of it.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
