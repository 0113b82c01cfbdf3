#!/usr/bin/env python3
"""Start-up of the editor against its own controls built plainly, and against
a bare main window with a menu bar.

Runs the probe program in turn as "editor" (the program's own main()),
"controls" (the editor's window, its controls and fonts, built with Qt's
classes alone) and "bare", each run a whole process from exec to exit, on the
platform that QT_QPA_PLATFORM names (offscreen unless it names another: xcb
under Xvfb, say), and compares the medians of their wall times and of their
peak resident memory. All are measured in this run, so only the ratios mean
anything.
"""
import os
import statistics
import subprocess
import sys
import time

# Against its own controls built plainly, the editor's target for both; the
# bare window is reported for comparison, without one.
TARGETS = {"wall time": 1.05, "peak memory": 1.05}
# What the editor is weighed against: the probe's kind, its name in the
# figures, and whether the targets hold against it.
FLOORS = {"controls": ("its controls built plainly", True), "bare": ("bare window", False)}


def run_once(probe, kind, env):
    start = time.perf_counter()
    child = subprocess.Popen([probe, kind], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{probe} {kind} failed")
    return elapsed, usage.ru_maxrss  # ru_maxrss is in KiB on Linux


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: startup.py PROBE [RUNS]")
    probe = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 30
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    samples = {"editor": [], "controls": [], "bare": []}
    for kind in samples:  # one warm-up each, to fill the file cache
        run_once(probe, kind, env)
    kinds = list(samples)
    for round_ in range(runs):
        # Each round starts with the next kind, so that none always runs
        # just after the same other one.
        shift = round_ % len(kinds)
        for kind in kinds[shift:] + kinds[:shift]:
            samples[kind].append(run_once(probe, kind, env))

    medians = {kind: (statistics.median(t for t, _ in s), statistics.median(m for _, m in s))
               for kind, s in samples.items()}
    for kind, (wall, memory) in medians.items():
        print(f"{kind:>8}: median wall time {wall * 1000:.1f} ms, median peak memory {memory / 1024:.1f} MiB "
              f"({runs} runs, {env['QT_QPA_PLATFORM']})")
    for floor, (floor_name, targeted) in FLOORS.items():
        for index, name in enumerate(TARGETS):
            ratio = medians["editor"][index] / medians[floor][index]
            if not targeted:
                print(f"Editor / {floor_name}, {name} = {ratio:.2f}x (no target)")
                continue
            verdict = "within target" if ratio <= TARGETS[name] else "ABOVE TARGET"
            print(f"Editor / {floor_name}, {name} = {ratio:.2f}x (target at most {TARGETS[name]:.2f}x): {verdict}")


if __name__ == "__main__":
    main()
