#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (any finding stops the program) and runs the whole test suite under them,
# the window's tests included, on Qt's offscreen platform. LeakSanitizer
# runs at the end of every test program.
set -euo pipefail
exec bash "$(dirname "$0")/test.sh" asan
