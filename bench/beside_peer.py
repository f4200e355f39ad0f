#!/usr/bin/env python3
"""beside_peer.py RUN_DIR [BENCH_JSON...]: our figures beside the peer flight game's, from one
side-by-side run (RUN_DIR holds its results.txt and runs/) and, optionally, benchmark results
written with --benchmark_out=FILE.json in the same session. Medians of the runs that went well;
the ratio is ours over the peer's (below 1: ours costs less, or starts sooner).

The peer's figures that apply to a benchmark: its frame interval (the median time between two
swaps of its free flight) beside our busiest level's frame, and its exec-to-first-swap beside
ours. Benchmarks run with LP_NUM_THREADS=2 are compared with the peer's two-thread runs: give
this script the same LP_NUM_THREADS."""
import json
import os
import re
import statistics
import sys


def side_by_side(run_dir):
    groups = {}
    for line in open(os.path.join(run_dir, "results.txt")):
        kv = dict(re.findall(r"(\w+)=(\S+)", line))
        if kv.get("status") != "ok" or "run" not in kv:
            continue
        log = os.path.join(run_dir, "runs", kv["run"] + ".log")
        if kv["run"].startswith("gl") and os.path.exists(log) and "exceeds" in open(log, errors="replace").read():
            continue  # the peer's broken flight state draws nothing
        try:
            kv["cpu_ms_frame"] = float(kv["cpu"]) * 10 / float(kv["fps_mean"])
            kv["rss_MiB"] = float(kv["vmhwm_kB"]) / 1024
        except (KeyError, ValueError, ZeroDivisionError):
            pass
        frames = os.path.join(run_dir, "runs", kv["run"] + ".fps.frames")
        if os.path.exists(frames):
            dts = sorted(float(p[1]) for p in (l.split() for l in open(frames)) if len(p) == 2 and p[1][0].isdigit())
            if dts:
                kv["frame_ms"] = statistics.median(dts)
        groups.setdefault(re.sub(r"-\d+(-a\d+)?$", "", kv["run"]), []).append(kv)

    def median(group, key):
        vals = [float(kv[key]) for kv in groups.get(group, []) if kv.get(key, "NA") not in ("NA", "timeout")]
        return statistics.median(vals) if vals else None

    return median


def row(what, ours, peer, unit):
    if ours is None or peer is None:
        return
    ratio = f"{ours / peer:.2f}" if peer else "-"
    print(f"{what:64s} {ours:10.2f} {peer:10.2f} {ratio:>7s}  {unit}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    median = side_by_side(sys.argv[1])
    print(f"{'figure':64s} {'ours':>10s} {'peer':>10s} {'ratio':>7s}")
    for ours, peer, what in [("ours-l1", "gl117", "level 1"), ("ours-l9", "gl117", "level 9"),
                             ("ours-l17", "gl117", "level 17"), ("ours-l1-t2", "gl117-t2", "level 1, 2 threads"),
                             ("ours-l17-t2", "gl117-t2", "level 17, 2 threads")]:
        row(f"frames per second, {what}", median(ours, "fps_mean"), median(peer, "fps_mean"), "")
        row(f"CPU per frame, {what}", median(ours, "cpu_ms_frame"), median(peer, "cpu_ms_frame"), "ms")
        row(f"CPU, {what}", median(ours, "cpu"), median(peer, "cpu"), "% of a core")
        row(f"exec to first swap, {what}", median(ours, "t_swap"), median(peer, "t_swap"), "s")
        row(f"peak resident memory, {what}", median(ours, "rss_MiB"), median(peer, "rss_MiB"), "MiB")
    for path in sys.argv[2:]:
        for b in json.load(open(path)).get("benchmarks", []):
            if b.get("aggregate_name", "median") != "median":
                continue
            name = b["name"].split("/repeats")[0] + (" " + b["label"] if b.get("label") else "")
            threads = "-t2" if os.environ.get("LP_NUM_THREADS") == "2" else ""
            if name.startswith("BM_BusiestLevelFrame") or name.startswith("BM_ClearAndSwap"):
                ms = b["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6}.get(b.get("time_unit", "ms"), 1)
                row(f"{name} (peer: its frame)", ms, median("gl117" + threads, "frame_ms"), "ms")
            if "first_swap_ms" in b:
                row(f"{name} first swap", b["first_swap_ms"] / 1000, median("gl117", "t_swap"), "s")


if __name__ == "__main__":
    main()
