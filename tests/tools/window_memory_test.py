#!/usr/bin/env python3
"""The window's memory check tells memory that grows from a page of the atlas that comes and goes with a screen."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests/flows"))
from window_memory import grown  # noqa: E402

# The results' backdrop takes a page of its own.
PAGE = 16.0


def minutes(lows, pages=()):
    """Six readings a minute from the lowest of each, `PAGE` higher at the (minute, reading) spots in `pages`."""
    return [[low + 0.1 * reading + PAGE * ((minute, reading) in pages) for reading in range(6)]
            for minute, low in enumerate(lows)]


class Growth(unittest.TestCase):
    def test_a_page_that_comes_and_goes_is_no_growth(self):
        # As an hour of matches read it: away for the whole first minute, back at the end of the third.
        readings = minutes([215.3, 215.8, 215.1, 216.0], pages={(1, 0), (1, 3), (2, 5), (3, 2)})
        self.assertEqual(grown(readings), [])
        # Or there for the whole of a minute but the one reading taken while a match ran.
        every = {(2, reading) for reading in range(1, 6)}
        self.assertEqual(grown(minutes([215.3, 215.8, 215.1, 216.0], pages=every)), [])

    def test_memory_that_grows_fails_however_the_pages_come_and_go(self):
        # The bound is 5% above 215: 225.75.
        for what, lows, pages, first in [("steadily", [215.0, 221.0, 227.0, 233.0], (), 3),
                                         ("under a page", [215.0, 220.0, 225.0, 230.0], {(0, 1), (1, 2), (3, 4)}, 4),
                                         ("at once", [215.0, 215.2, 240.0, 240.1], (), 3)]:
            with self.subTest(what):
                self.assertEqual(grown(minutes(lows, pages))[0], (first, lows[first - 1]))


if __name__ == "__main__":
    unittest.main()
