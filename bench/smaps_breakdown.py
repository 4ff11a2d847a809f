#!/usr/bin/python3
"""Where one program's resident memory goes beside another's: /proc/PID/smaps copies compared mapping by
mapping.

    smaps_breakdown.py [--limit N] DIR [NAME ...]

DIR holds the copies that `startup_compare.py --smaps DIR` keeps (NAME-ROUND.smaps, one per measured
start, taken at the memory reading); the first NAME (default: floor) is the base, the others (default:
lorven) are compared with it. For each program the median over its starts is taken, per group:

- a file mapped by the process (a library, the program itself, a font, a translation), split into its
  code (r-x), its read-only data (r--: constants and, after relocation, .data.rel.ro), its writable data
  (rw-) and its .bss (the anonymous mapping right after the file's last one);
- [heap] (malloc's main arena), [stack], and the other anonymous mappings (thread stacks, malloc's other
  arenas, mmap'ed buffers, shared memory for the window system).

It prints the groups whose resident size differs by at least 16 KiB, largest difference first, with the
private dirty part (pages written by the process: the heap, relocated data) beside it, then the totals.
"""

import argparse
import collections
import glob
import os
import re
import statistics

HEADER = re.compile(r"^([0-9a-f]+)-([0-9a-f]+) (\S{4}) \S+ \S+ \d+\s*(.*)$")


def parse(path):
    """{group: [rss KiB, private dirty KiB]} of one smaps copy (every process in it summed)."""
    groups = collections.defaultdict(lambda: [0, 0])
    last_file, last_end = None, None
    current = None
    with open(path) as smaps:
        for line in smaps:
            if line.startswith("# pid"):
                last_file = last_end = current = None
                continue
            header = HEADER.match(line)
            if header:
                start, end, permissions, name = header.groups()
                start, end = int(start, 16), int(end, 16)
                name = name.strip()
                if name.startswith("/"):
                    kind = {"r-x": "code", "r--": "read-only", "rw-": "data"}.get(permissions[:3], permissions[:3])
                    current = f"{os.path.basename(name)} {kind}"
                    last_file, last_end = os.path.basename(name), end
                elif name == "" and last_file is not None and start == last_end:
                    current = f"{last_file} bss"
                    last_end = end
                elif name == "":
                    current = "anonymous (other)"
                    last_file = None
                else:
                    current = name
                    last_file = None
                continue
            if current is None:
                continue
            if line.startswith("Rss:"):
                groups[current][0] += int(line.split()[1])
            elif line.startswith("Private_Dirty:"):
                groups[current][1] += int(line.split()[1])
    return groups


def medians(paths):
    parsed = [parse(path) for path in paths]
    names = set().union(*parsed)
    return {name: (statistics.median(p.get(name, [0, 0])[0] for p in parsed),
                   statistics.median(p.get(name, [0, 0])[1] for p in parsed)) for name in names}, \
        statistics.median(sum(v[0] for v in p.values()) for p in parsed)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--limit", type=int, default=16, help="smallest difference shown, KiB")
    parser.add_argument("directory")
    parser.add_argument("names", nargs="*")
    arguments = parser.parse_args()
    names = arguments.names or ["floor", "lorven"]

    def copies(name):
        found = sorted(glob.glob(os.path.join(arguments.directory, f"{name}-*.smaps")))
        if not found:
            raise SystemExit(f"no {name}-*.smaps in {arguments.directory}")
        return found

    base_name = names[0]
    base, base_total = medians(copies(base_name))
    for name in names[1:]:
        paths = copies(name)
        other, total = medians(paths)
        print(f"{name} ({len(paths)} starts) beside {base_name}: RSS in KiB, median per mapping")
        print(f"{'mapping':<46} {base_name:>9} {name:>9} {'difference':>10} {'its dirty':>9}")
        rows = []
        for group in set(base) | set(other):
            b = base.get(group, (0, 0))
            o = other.get(group, (0, 0))
            if abs(o[0] - b[0]) >= arguments.limit:
                rows.append((o[0] - b[0], group, b[0], o[0], o[1] - b[1]))
        shown = 0
        for difference, group, b, o, dirty in sorted(rows, reverse=True):
            shown += difference
            print(f"{group[:46]:<46} {b:>9.0f} {o:>9.0f} {difference:>+10.0f} {dirty:>+9.0f}")
        print(f"{'(smaller differences)':<46} {'':>9} {'':>9} {total - base_total - shown:>+10.0f}")
        print(f"{'total':<46} {base_total:>9.0f} {total:>9.0f} {total - base_total:>+10.0f}")
        print()


if __name__ == "__main__":
    main()
