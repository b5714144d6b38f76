#!/usr/bin/env python3
"""Runs make_glider_table.py on altered copies of polars.csv: a type given a
relative's polar is refused when its own line fits inside the band; masses
out of order are refused, a maximum above the instrument's range is held."""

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
    return with_fields({name: None for name in changes}, changes)


def with_fields(fields_of, donors=None):
    """polars.csv with fields of named lines set ({line: {field: text}}) and
    the points of lines taken from others ({line: donor line})."""
    with open(POLARS, newline="") as f:
        reader = csv.DictReader(f)
        fields = reader.fieldnames
        rows = list(reader)
    by_name = {r["name"]: r for r in rows}
    for name, donor in (donors or {}).items():
        for k in POINTS:
            by_name[name][k] = by_name[donor][k]
    for name, values in fields_of.items():
        by_name[name].update(values or {})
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


class MassesAsTheInstrumentTakesThem(unittest.TestCase):
    def test_a_maximum_above_the_range_is_held_at_its_top(self):
        result = generate(with_fields({"LS-4": {"max_ballast_l": "700"}}))
        self.assertEqual(result.returncode, 0, result.stderr)
        row = [l for l in result.stdout.splitlines() if l.startswith('    {"LS 4",')]
        self.assertEqual(len(row), 1)
        self.assertIn(" 235, 361, 999, 10.5f,", row[0])
        self.assertIn("maximum 1061 kg held at 999 kg", row[0])

    def test_masses_out_of_order_or_range_are_refused(self):
        cases = [
            ({"empty_mass_kg": "400"}, "masses 400/361/482"),
            ({"empty_mass_kg": "90"}, "masses 90/361/482"),
            ({"max_ballast_l": "-200"}, "masses 235/361/161"),
        ]
        for values, fault in cases:
            with self.subTest(values=values):
                result = generate(with_fields({"LS-4": values}))
                self.assertEqual(result.returncode, 1)
                self.assertIn("LS 4: " + fault, result.stderr)
                self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    unittest.main()
