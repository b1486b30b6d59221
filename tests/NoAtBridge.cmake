# Read by ctest before it runs the tests: every test, and every program a
# test starts, runs without the desktop's accessibility bridge. A test about
# the bridge sets NO_AT_BRIDGE=0 in its own ENVIRONMENT property.
set(ENV{NO_AT_BRIDGE} 1)
