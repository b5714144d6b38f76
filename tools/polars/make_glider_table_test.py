#!/usr/bin/env python3
"""Runs make_glider_table.py on altered copies of polars.csv: a type given a
relative's polar is refused when its own line fits inside the band."""

import csv
import io
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "make_glider_table.py")
POLARS = os.path.join(HERE, "polars.csv")

POINTS = ["v1_kmh", "w1_ms", "v2_kmh", "w2_ms", "v3_kmh", "w3_ms"]


def altered(changes):
    """polars.csv with the points of each named line replaced by those of
    another line: {line: line whose points it takes}."""
    with open(POLARS, newline="") as f:
        reader = csv.DictReader(f)
        fields = reader.fieldnames
        rows = list(reader)
    by_name = {r["name"]: r for r in rows}
    for name, donor in changes.items():
        for k in POINTS:
            by_name[name][k] = by_name[donor][k]
    out = io.StringIO()
    writer = csv.DictWriter(out, fieldnames=fields, lineterminator="\n")
    writer.writeheader()
    writer.writerows(rows)
    return out.getvalue()


def generate(text):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "polars.csv")
        with open(path, "w", newline="") as f:
            f.write(text)
        return subprocess.run([sys.executable, GENERATOR, path],
                              capture_output=True, text=True, check=False)


class RelativeRefusedWhereOwnFitStands(unittest.TestCase):
    def test_todays_data_pass(self):
        with open(POLARS, newline="") as f:
            result = generate(f.read())
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_own_fit_near_refuses_the_relative(self):
        cases = [
            # LS 7 flies the LS-4's polar; its own line now holds points
            # whose plain fit lies inside the band.
            ("LS-7wl", "LS-4", "LS 7 (LS-7wl)"),
            # HpH 304CZ flies the 304's polar; its own line now holds points
            # whose fit held inside the band comes within 0.012 m/s.
            ("HPH 304CZ", "Arcus", "HpH 304CZ (HPH 304CZ)"),
        ]
        for line, donor, refused in cases:
            with self.subTest(line=line):
                result = generate(altered({line: donor}))
                self.assertEqual(result.returncode, 1)
                self.assertIn(refused + ": a fit of its own inside the band stands",
                              result.stderr)
                self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    unittest.main()
