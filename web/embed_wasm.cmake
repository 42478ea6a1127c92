# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Writes the module WASM into OUTPUT as a script that sets
# radiospellWasmHex to its bytes in hexadecimal.
file(READ ${WASM} hex HEX)
file(WRITE ${OUTPUT} "// radiospell.wasm, for a page opened from a file.\n"
  "window.radiospellWasmHex = \"${hex}\";\n")
