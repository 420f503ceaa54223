#!/usr/bin/env python3
"""Charts of a balance run or sweep of tomequest-sim.

    plot.py DIR        a sweep's directory (run-<seed>.csv, summary.csv), or
    plot.py RUN.csv    one run's report (--autoplay --report)

Writes into DIR/plots (beside RUN.csv: RUN-plots), each chart as PNG and SVG:
  levels       boss level and best level over play time, each reset marked (the first run)
  held         Exp, Ambition and tome stones held, log scale (the first run)
  dps          damage per second, log scale (every run)
  spent_share  the share of each currency earned that was spent (all runs together)
  milestones   each milestone's hours of play across the seeds (a sweep's summary)
"""
import csv
import glob
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

CURRENCIES = ["exp", "ambition", "leadership", "aether", "stone1", "stone2", "stone3", "stone4",
              "stone5", "stone6", "stone7", "rare1", "rare2"]


def read_report(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    return [{k: float(v) for k, v in row.items() if v != ""} for row in rows]


def hours(rows):
    return [r["play_time"] / 3600 for r in rows]


def save(fig, out_dir, name):
    fig.tight_layout()
    for ext in ("png", "svg"):
        fig.savefig(os.path.join(out_dir, f"{name}.{ext}"), dpi=110)
    plt.close(fig)


def plot_levels(rows, out_dir):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    t = hours(rows)
    best, best_so_far = [], 0
    for r in rows:
        best_so_far = max(best_so_far, r["boss_max_level"])
        best.append(best_so_far)
    ax.plot(t, [r["boss_level"] for r in rows], lw=0.8, label="boss level")
    ax.plot(t, best, lw=1.4, label="best level")
    resets = [t[k] for k in range(1, len(rows)) if rows[k]["round"] != rows[k - 1]["round"]]
    for k, x in enumerate(resets):
        ax.axvline(x, color="grey", lw=0.5, ls=":", label="reset" if k == 0 else None)
    ax.set_xlabel("hours of play")
    ax.set_ylabel("boss level")
    ax.set_title("boss level and best level")
    ax.legend(loc="upper left")
    save(fig, out_dir, "levels")


def plot_held(rows, out_dir):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    t = hours(rows)
    stones = [sum(r.get(f"stone{k}_held", 0) for k in range(1, 8)) for r in rows]
    for label, values in (("Exp", [r["exp_held"] for r in rows]),
                          ("Ambition", [r["ambition_held"] for r in rows]),
                          ("tome stones", stones)):
        ax.plot(t, [max(v, 1e-1) for v in values], lw=1, label=label)
    ax.set_yscale("log")
    ax.set_xlabel("hours of play")
    ax.set_title("currencies held")
    ax.legend(loc="upper left")
    save(fig, out_dir, "held")


def plot_dps(runs, out_dir):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    for name, rows in runs:
        ax.plot(hours(rows), [max(r["damage_per_second"], 1e-1) for r in rows], lw=0.6, alpha=0.7)
    ax.set_yscale("log")
    ax.set_xlabel("hours of play")
    ax.set_ylabel("damage per second")
    ax.set_title(f"damage per second ({len(runs)} run{'s' if len(runs) != 1 else ''})")
    save(fig, out_dir, "dps")


def plot_spent_share(runs, out_dir):
    shares = []
    for c in CURRENCIES:
        spent = sum(sum(r.get(f"{c}_spent", 0) for r in rows) for _, rows in runs)
        held = sum(rows[-1].get(f"{c}_held", 0) for _, rows in runs if rows)
        shares.append(spent / (spent + held) if spent + held > 0 else 0)
    fig, ax = plt.subplots(figsize=(9, 4))
    ax.bar(CURRENCIES, shares)
    ax.set_ylim(0, 1)
    ax.set_ylabel("spent / (spent + held at the end)")
    ax.set_title("share of each currency spent")
    ax.tick_params(axis="x", rotation=45)
    save(fig, out_dir, "spent_share")


def plot_milestones(summary_path, out_dir):
    with open(summary_path, newline="") as f:
        rows = list(csv.DictReader(f))
    names = [k for k in rows[0] if k.endswith("_hours")] if rows else []
    data = [[float(r[n]) for r in rows if r[n] != ""] for n in names]
    kept = [(n[: -len("_hours")], d) for n, d in zip(names, data) if d]
    fig, ax = plt.subplots(figsize=(9, 4.5))
    if kept:
        ax.boxplot([d for _, d in kept], vert=False)
        ax.set_yticks(range(1, len(kept) + 1), [f"{n} ({len(d)}/{len(rows)})" for n, d in kept])
    ax.set_xlabel("hours of play")
    ax.set_title("milestones across seeds (reached / seeds)")
    save(fig, out_dir, "milestones")


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    target = argv[1]
    if os.path.isdir(target):
        paths = sorted(glob.glob(os.path.join(target, "run-*.csv")),
                       key=lambda p: int(os.path.basename(p)[4:-4]) if os.path.basename(p)[4:-4].isdigit() else 0)
        out_dir = os.path.join(target, "plots")
        summary = os.path.join(target, "summary.csv")
    else:
        paths = [target]
        out_dir = os.path.splitext(target)[0] + "-plots"
        summary = None
    runs = [(p, read_report(p)) for p in paths]
    runs = [(p, rows) for p, rows in runs if rows]
    if not runs:
        print(f"plot.py: no run reports in {target}", file=sys.stderr)
        return 1
    if "exp_held" not in runs[0][1][0]:
        print("plot.py: the report has no currency columns (run it with --autoplay)", file=sys.stderr)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    plot_levels(runs[0][1], out_dir)
    plot_held(runs[0][1], out_dir)
    plot_dps(runs, out_dir)
    plot_spent_share(runs, out_dir)
    if summary and os.path.exists(summary):
        plot_milestones(summary, out_dir)
    print(out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
