// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

/* The obvious filter, a byte at a time through stdio: the baseline that
 * radiospell is compared against. */

#include <stdio.h>

static const char *const tails[26] = {
    "lpha", "ravo", "harlie", "elta", "cho", "oxtrot", "olf", "otel", "ndia",
    "uliet", "ilo", "ima", "ike", "ovember", "scar", "apa", "uebec", "omeo",
    "ierra", "ango", "niform", "ictor", "hiskey", "-ray", "ankee", "ulu",
};

int main(void) {
  int c;
  while ((c = getchar()) != EOF) {
    if ((c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A))
      printf("%c%s ", c, tails[(c & 0x5F) - 0x41]);
    else
      putchar(c);
  }
  return 0;
}
