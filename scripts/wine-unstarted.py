#!/usr/bin/env python3
# Reads the JUnit report of a ctest run of the Windows suite and sorts its
# failed tests: those whose test runner never started under Wine (the test's
# output holds nothing of GoogleTest's, which prints its filter line before
# anything else) and those that failed with output of their own.
# Usage: scripts/wine-unstarted.py REPORT.xml
# Prints "unstarted NAME" or "failed NAME", one line for each failed test.
import sys
import xml.etree.ElementTree as ElementTree

for case in ElementTree.parse(sys.argv[1]).getroot().iter("testcase"):
    if case.get("status") not in ("fail", "failed"):
        continue
    output = case.findtext("system-out") or ""
    started = "Google Test filter" in output or "[==========]" in output
    print(("failed " if started else "unstarted ") + case.get("name"))
