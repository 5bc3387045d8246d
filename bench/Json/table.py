#!/usr/bin/env python3
"""The tree table of bench_json: our tree beside nlohmann's and RapidJSON's, per document.

    build/default/bench/bench_json --benchmark_filter='Tree|Parse|Document|Dump' \
        --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
        --benchmark_format=json | python3 bench/Json/table.py

Speeds are the median of the repetitions (the only run when there is one).
"""
import json
import statistics
import sys

ROWS = [
    ("read", "BM_Read_Ours_Tree", "BM_Read_Nlohmann_Parse", "BM_Read_RapidJson_Document"),
    ("write", "BM_Write_Ours_Tree", "BM_Write_Nlohmann_Dump", "BM_Write_RapidJson_Document"),
]


def main():
    runs = {}
    labels = {}
    counters = {}
    for run in json.load(sys.stdin)["benchmarks"]:
        if run.get("run_type") == "aggregate":
            continue
        name = run["run_name"]
        runs.setdefault(name, []).append(run["bytes_per_second"] / 1e6)
        labels[name.split("/")[1]] = run.get("label", "")
        counters[name] = run

    def speed(name):
        values = runs.get(name)
        return statistics.median(values) if values else float("nan")

    documents = sorted(labels, key=int)
    print("| document | op | ours MB/s | nlohmann MB/s | ours/nlohmann | RapidJSON MB/s | ours/RapidJSON |")
    print("|---|---|---|---|---|---|---|")
    for document in documents:
        for op, ours, nlohmann, rapid in ROWS:
            o, n, r = (speed(f"{b}/{document}") for b in (ours, nlohmann, rapid))
            print(f"| {labels[document]} | {op} | {o:.0f} | {n:.0f} | {o / n:.2f} | {r:.0f} | {o / r:.2f} |")
    print()
    print("| document | heap allocations per read: ours (+ pooled nodes) | nlohmann | RapidJSON "
          "| bytes: ours heap + pool | nlohmann | RapidJSON |")
    print("|---|---|---|---|---|---|---|")
    for document in documents:
        ours, nlohmann, rapid = (counters.get(f"{b}/{document}", {}) for b in ROWS[0][1:])
        nan = float("nan")
        print(f"| {labels[document]} | {ours.get('allocs', nan):.0f} (+ {ours.get('nodes', nan):.0f}) "
              f"| {nlohmann.get('allocs', nan):.0f} | {rapid.get('allocs', nan):.0f} "
              f"| {ours.get('alloc_bytes', nan) / 1024:.0f} + {ours.get('pool_bytes', nan) / 1024:.0f} KB "
              f"| {nlohmann.get('alloc_bytes', nan) / 1024:.0f} KB | {rapid.get('alloc_bytes', nan) / 1024:.0f} KB |")
    nodes = [counters.get(f"{b}/0", {}).get("node_bytes", float("nan")) for b in ROWS[0][1:]]
    print()
    print(f"node bytes: ours {nodes[0]:.0f}, nlohmann {nodes[1]:.0f}, RapidJSON {nodes[2]:.0f}")


if __name__ == "__main__":
    main()
