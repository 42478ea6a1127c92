// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Instantiates radiospell.wasm, the C++ core of the programs, from its
// bytes: for the page, and for the benchmark of the module alone under
// node. A classic script, so that a page opened from a file can load it.
"use strict";

// The module imports only what its C library would call to report a
// broken contract and end; those calls end the call into the module
// instead. Resolves to the module's exports.
globalThis.instantiateRadiospell = async (bytes) => {
  const module = await WebAssembly.compile(bytes);
  const imports = {};
  for (const { module: from, name } of WebAssembly.Module.imports(module)) {
    imports[from] = imports[from] || {};
    imports[from][name] = () => {
      throw new Error(`radiospell.wasm stopped in ${name}`);
    };
  }
  imports.env.emscripten_notify_memory_growth = () => {};
  const instance = await WebAssembly.instantiate(module, imports);
  instance.exports._initialize();
  return instance.exports;
};
