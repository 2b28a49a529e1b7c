"""Helpers shared by the table generators: a seeded random source that gives
the same numbers on every Python version, and number ranges as the
definitions write them ("1-3, 7")."""

import math


class Random:
    """xorshift64*: the same numbers on every Python version."""

    def __init__(self, seed):
        self.state = (seed or 1) & 0xFFFFFFFFFFFFFFFF

    def next(self):
        x = self.state
        x ^= (x >> 12)
        x ^= (x << 25) & 0xFFFFFFFFFFFFFFFF
        x ^= (x >> 27)
        self.state = x
        return (x * 0x2545F4914F6CDD1D) & 0xFFFFFFFFFFFFFFFF

    def uniform(self):
        return (self.next() >> 11) / float(1 << 53)

    def below(self, n):
        return self.next() % n

    def normal(self):
        """A standard normal number (Box-Muller)."""
        u1 = max(self.uniform(), 1e-12)
        u2 = self.uniform()
        return math.sqrt(-2.0 * math.log(u1)) * math.cos(2.0 * math.pi * u2)

    def shuffled(self, values):
        values = list(values)
        for i in range(len(values) - 1, 0, -1):
            j = self.below(i + 1)
            values[i], values[j] = values[j], values[i]
        return values


def parse_ranges(text):
    """"1-3, 7" as the sorted list [1, 2, 3, 7]; a number listed twice is an error."""
    numbers = []
    for part in text.split(","):
        part = part.strip()
        if "-" in part:
            low, high = (int(v) for v in part.split("-"))
            numbers.extend(range(low, high + 1))
        else:
            numbers.append(int(part))
    if len(set(numbers)) != len(numbers):
        raise SystemExit("a number is listed twice: " + text)
    return sorted(numbers)


def interpolate_log(anchors, x):
    """The value at x on the curve through (x, value) anchors, linear in x and
    in the logarithm of the value, held at the end values outside them."""
    anchors = sorted(anchors)
    if x <= anchors[0][0]:
        return float(anchors[0][1])
    for (x0, y0), (x1, y1) in zip(anchors, anchors[1:]):
        if x <= x1:
            t = (x - x0) / float(x1 - x0)
            return math.exp(math.log(y0) + t * (math.log(y1) - math.log(y0)))
    return float(anchors[-1][1])
