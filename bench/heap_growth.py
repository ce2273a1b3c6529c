"""Which call stacks hold more heap at one moment of a heaptrack trace than at another.

heaptrack_print reports what is still allocated at the end (leaks) and at the
peak; memory a cache gains during a session and frees at exit shows in
neither. This compares two moments instead.

    heap_growth.py TRACE.gz FROM_SECONDS TO_SECONDS [STACKS]

TRACE is what `bench/soak.sh --heaptrack` writes (gzip, or zstd as the
heaptrack script writes it). Prints the total growth, the STACKS (10) stacks
that grew most with their frames, and the growth by the deepest frame of
the game's own code.
"""

import collections
import gzip
import subprocess
import sys


def lines_of(path):
    if path.endswith(".zst"):
        process = subprocess.Popen(["zstd", "-dc", path], stdout=subprocess.PIPE, text=True, errors="replace")
        yield from process.stdout
    else:
        with gzip.open(path, "rt", errors="replace") as trace:
            yield from trace


class Trace:
    """The interpreted heaptrack format: hexadecimal fields, one record a line."""

    def __init__(self, path, moments_ms):
        self.strings = [None]  # 's' records, numbered from 1
        self.ips = [None]  # 'i': address, module, then function, file, line (and inlined frames)
        self.stacks = [(0, 0)]  # 't': instruction pointer, parent stack
        self.allocations = []  # 'a': size, stack; '+' and '-' name these, from 0
        self.snapshots = []
        live = collections.Counter()
        pending = sorted(moments_ms)
        for line in lines_of(path):
            kind, rest = line[0], line[2:]
            if kind == "+":
                live[int(rest, 16)] += 1
            elif kind == "-":
                live[int(rest, 16)] -= 1
            elif kind == "c":
                while pending and int(rest, 16) >= pending[0]:
                    self.snapshots.append(collections.Counter(live))
                    pending.pop(0)
            elif kind == "a":
                size, stack = rest.split()
                self.allocations.append((int(size, 16), int(stack, 16)))
            elif kind == "t":
                ip, parent = rest.split()
                self.stacks.append((int(ip, 16), int(parent, 16)))
            elif kind == "i":
                self.ips.append(rest.split())
            elif kind == "s":
                self.strings.append(rest.rstrip("\n").split(" ", 1)[1] if " " in rest else "")
        while pending:  # a moment after the trace's end
            self.snapshots.append(collections.Counter(live))
            pending.pop(0)

    def frames(self, stack, limit):
        names = []
        while stack and len(names) < limit:
            ip, stack = self.stacks[stack]
            fields = self.ips[ip]
            if len(fields) > 2:
                names.append(self.strings[int(fields[2], 16)])
            else:
                names.append("?? " + self.strings[int(fields[1], 16)].rsplit("/", 1)[-1])
        return names


def main():
    path, start, end = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    shown = int(sys.argv[4]) if len(sys.argv) > 4 else 10
    trace = Trace(path, [start * 1000, end * 1000])
    before, after = trace.snapshots
    grown = collections.Counter()
    count = collections.Counter()
    for index, (size, stack) in enumerate(trace.allocations):
        more = after[index] - before[index]
        if more:
            grown[stack] += more * size
            count[stack] += more
    print(f"heap grew by {sum(grown.values())} bytes from {start:g} s to {end:g} s")
    for stack, amount in grown.most_common(shown):
        print(f"\n{amount} bytes in {count[stack]} allocations")
        for frame in trace.frames(stack, 14):
            print("    " + frame[:160])
    print("\nby the deepest frame of the game's own code:")
    by_frame = collections.Counter()
    for stack, amount in grown.items():
        frames = trace.frames(stack, 80)
        own = next((frame for frame in frames if "ostrel::" in frame), None)
        by_frame[own or "(none) " + " < ".join(frames[:3])] += amount
    for frame, amount in by_frame.most_common(25):
        print(f"{amount:>10}  {frame[:200]}")


if __name__ == "__main__":
    main()
