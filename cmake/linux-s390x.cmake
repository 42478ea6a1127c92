# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Big-endian Linux on s390x, run under qemu-user.
set(cross_arch s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
