// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// The page's script runs as a classic script in a browser; the test runs
// as an ES module under node.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  {
    files: ["radiospell.js", "radiospell-core.js"],
    languageOptions: { sourceType: "script", globals: globals.browser },
  },
  {
    files: ["test/*.mjs"],
    languageOptions: {
      sourceType: "module",
      globals: { ...globals.node, ...globals.browser },
    },
  },
];
