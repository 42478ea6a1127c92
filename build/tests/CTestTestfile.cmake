# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[end_to_end]=] "/root/.pyenv/shims/python3" "/work/main/tests/end_to_end_test.py" "/work/main/build/src/radiospell")
set_tests_properties([=[end_to_end]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;3;add_test;/work/main/tests/CMakeLists.txt;0;")
