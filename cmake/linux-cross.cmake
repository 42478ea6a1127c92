# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Linux on another machine from Debian's cross compiler for cross_arch, run
# under qemu-user wherever the build runs what it built. Included by the
# toolchain file of each machine, which sets cross_arch.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cross_arch})

set(CMAKE_C_COMPILER ${cross_arch}-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER ${cross_arch}-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${cross_arch}-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR
  qemu-${cross_arch} -L /usr/${cross_arch}-linux-gnu)
