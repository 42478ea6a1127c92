# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Linux on aarch64, run under qemu-user.
set(cross_arch aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
