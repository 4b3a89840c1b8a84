#!/usr/bin/env python3
"""Reads CTest's JUnit report and names every skipped test with the reasons it printed.

  report-skips.py <junit.xml> [more.xml ...]

Exits 1 when a skipped test's output also reports a failure (CTest counts a match of
SKIP_REGULAR_EXPRESSION as a skip whatever the exit code), and, under CI=true, when any test
skipped at all: in CI every tool and service a test needs is there, so a skip is a gap.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

QT_SKIP = re.compile(r"^SKIP\s+:\s+(\S+)\s+(.*)$")
QT_FAIL = re.compile(r"^FAIL!\s+:\s+(\S+)\s+(.*)$")
GTEST_FAIL = re.compile(r"^\[  FAILED  \] (\S+)")


def reasons(output):
    """The skip lines of a test's output: QtTest's "SKIP   : Class::function() why" and
    GoogleTest's "file:line: Skipped" followed by the message."""
    found = []
    lines = output.splitlines()
    for i, line in enumerate(lines):
        m = QT_SKIP.match(line.strip())
        if m:
            # QtTest puts the location on the next line.
            found.append(f"{m.group(1)} {m.group(2)}")
        elif line.rstrip().endswith(": Skipped"):
            message = lines[i + 1].strip() if i + 1 < len(lines) else ""
            if message.startswith("[  SKIPPED ]"):
                message = "(no reason given)"
            found.append(message)
    return found or ["(no skip line in the output)"]


def failures(output):
    out = []
    for line in output.splitlines():
        m = QT_FAIL.match(line.strip())
        if m:
            out.append(f"{m.group(1)} {m.group(2)}")
        m = GTEST_FAIL.match(line.strip())
        if m and not line.strip().endswith("listed below:"):
            out.append(m.group(1))
    return out


def main(paths):
    skipped, masked = [], []
    for path in paths:
        if not os.path.exists(path):
            continue
        for case in ET.parse(path).getroot().iter("testcase"):
            skip = case.find("skipped")
            if skip is None or skip.get("message", "") == "Disabled":
                continue
            output = "".join(e.text or "" for e in case.iter("system-out"))
            name = case.get("name")
            skipped.append((name, reasons(output)))
            failed = failures(output)
            if failed:
                masked.append((name, failed))
    for name, why in skipped:
        print(f"skipped: {name}")
        for line in why:
            print(f"    {line}")
    status = 0
    for name, failed in masked:
        print(f"error: {name} skipped part but failed another:", file=sys.stderr)
        for line in failed:
            print(f"    {line}", file=sys.stderr)
        status = 1
    if skipped and os.environ.get("CI") == "true":
        print(f"error: CI=true and {len(skipped)} test(s) skipped (listed above); in CI each "
              "must run", file=sys.stderr)
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
