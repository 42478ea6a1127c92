# Writes the module WASM into OUTPUT as a script that sets
# radiospell_wasm_hex to its bytes in hexadecimal.
file(READ ${WASM} hex HEX)
file(WRITE ${OUTPUT} "// radiospell.wasm, for a page opened from a file.\n"
  "window.radiospell_wasm_hex = \"${hex}\";\n")
