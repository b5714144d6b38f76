#!/usr/bin/env python3
"""Builds the rows of the built-in glider type table from published polars.

Input: a CSV file of three-point polars (speed km/h, sink m/s negative) at a
reference mass, with maximum water ballast, wing area, handicap and empty mass
per type. Output (stdout): the C++ rows of glider::GliderSimpleDataCon::s_aData.

Each type of the list is matched to a row of the CSV by hand (spellings
differ). A type takes its masses, wing area and handicap from its own row;
only a type without a row of its own takes its nearest published relative's
and says so in the row's comment.

The parabola sink = A*x^2 + B*x + C, with x the speed in units of 100 km/h
and sink positive downwards, is fitted exactly through the three points; A, B
and C are stored x 100, rounded to the nearest integer. A fit must be
plausible at the reference mass: minimum sink at 60-95 km/h, minimum sink
0.35-1.2 m/s, best glide 20-65. Where the exact fit is not, the same points
are fitted by least squares with the polar held inside (its minimum-sink
speed at the nearest edge), and the comment says how far it lies from its
furthest point. Where that is more than 0.05 m/s, the type flies a named
relative's polar scaled to its own reference mass (speeds and sinks times
sqrt(m / m_ref)) and the comment says which and why; a relative is refused
for a type whose own plain or banded fit comes within 0.05 m/s. The generator
refuses a table that breaks any of this. Masses: reference as published, maximum =
reference + water ballast (1 l = 1 kg), held at the instrument's highest mass,
empty as published; as the instrument takes them (a 0 stands for its default),
empty <= reference <= maximum, each within the instrument's mass range. A
handful of rows are fixed and kept as they are.

Usage:
    python3 tools/polars/make_glider_table.py tools/polars/polars.csv \
        > Common/Application/GliderSimpleDataTable.inc
"""

import csv
import math
import sys
from fractions import Fraction

# Rows that stand as they are: name -> (A, B, C, empty, ref, max, wing, index)
FIXED = {
    "Antares 18S": (142, -233, 143, 280, 350, 600, "10.97", 118),
    "Antares 20E": (117, -200, 133, 460, 530, 660, "12.6", 120),
    "Janus 3": (175, -280, 180, 0, 0, 0, "0", 102),
    "SZD 53-1": (254, -463, 275, 0, 0, 0, "0", 90),
    "Ventus 2CXM": (170, -298, 186, 395, 400, 600, "11.03", 119),
    "VT16 Orlik": (301, -411, 213, 245, 335, 345, "12.8", 100),
}

# The list in display order: (name, csv name, note). A note marks a type
# that has no row of its own and names why the relative was chosen.
TYPES = [
    ("Antares 18S", None, None),
    ("Antares 18T", "Antares 18T", None),
    ("Antares 20E", None, None),
    ("Antares 23T", "Antares 20E", "23 m not published; 20 m variant"),
    ("Antares 23E", "Antares 20E", "23 m not published; 20 m variant"),
    ("Apis 13m", "Apis (13m)", None),
    ("Arcus", "Arcus", None),
    ("Arcus T", "Arcus", "engine variant not published; glider"),
    ("Arcus M", "Arcus", "engine variant not published; glider"),
    ("ASG 29 15m", "ASG-29 (15m)", None),
    ("ASG 29 18m", "ASG-29 (18m)", None),
    ("ASG 29E 15m", "ASG-29E (15m)", None),
    ("ASG 29E 18m", "ASG-29E (18m)", None),
    ("ASH 25", "ASH-25", None),
    ("ASH 25E", "ASH-25", "engine variant not published; glider"),
    ("ASH 26", "ASH-26", None),
    ("ASH 26E", "ASH-26E", None),
    ("ASH 31Mi 18m", "ASG-29E (18m)",
     "not published; same maker's 18 m self-launcher"),
    ("ASH 31Mi 21m", "ASG-29E (18m)",
     "not published; same maker's 18 m self-launcher"),
    ("ASG 32", "ASG-32 Mi", "glider not published; engine variant"),
    ("ASG 32Mi", "ASG-32 Mi", None),
    ("ASK 13", "ASK-13", None),
    ("ASK 14", "Ka 6E", "not published; the glider it was derived from"),
    ("ASK 16", "SF-28",
     "no relative published; two-seat motor glider"),
    ("ASK 21", "ASK-21", None),
    ("ASK 23", "ASK-23", None),
    ("ASTIR CS", "G 102 Astir CS", None),
    ("ASW 15", "ASW-15", None),
    ("ASW 17", "ASW-17", None),
    ("ASW 19", "ASW-19", None),
    ("ASW 20C", "ASW-20", "C not published; basic variant"),
    ("ASW 20", "ASW-20", None),
    ("ASW 22", "ASW-22B", None),
    ("ASW 22BLE", "ASW-22BLE", None),
    ("ASW 24", "ASW-24", None),
    ("ASW 27", "ASW-27", None),
    ("ASW 28", "ASW-28 (15m)", None),
    ("ASW 28-18", "ASW-28 (18m)", None),
    ("Blanik L13", "Blanik L13", None),
    ("Blanik L23", "Blanik L23", None),
    ("Blanik L33", "L-33 Solo", None),
    ("CARAT", "Carat", None),
    ("Cirus 18m", "Cirrus (18m)", None),
    ("Cirus Std", "Std Cirrus", None),
    ("Club Astir", "G 102 Club Astir IIIb", None),
    ("Cobra", "SZD-36 Cobra", None),
    ("DG 100", "DG-100", None),
    ("DG 200", "DG-200", None),
    ("DG 300", "DG-300", None),
    ("DG 400", "DG-400 (15m)", None),
    ("DG 400 17m", "DG-400 (17m)", None),
    ("DG 500M", "DG-500 (20m)", "engine variant not published; glider"),
    ("DG 500 20m", "DG-500 (20m)", None),
    ("DG 500 22m", "DG-500 (20m)", "22 m not published; 20 m variant"),
    ("DG 500TR", "DG-500 (20m)", "trainer not published; 20 m variant"),
    ("DG 505 Orion M", "DG-500 (20m)",
     "not published; the DG 500 it was developed from"),
    ("DG 600", "DG-600 (15m)", None),
    ("DG 600 17m", "DG-600 (15m)", "17 m not published; 15 m variant"),
    ("DG 800 15m", "DG-800S (15m)", None),
    ("DG 800 18m", "DG-800S (18m)", None),
    ("DG 1000 18m", "DG-1000 (20m)", "18 m not published; 20 m variant"),
    ("DG 1000 20m", "DG-1000 (20m)", None),
    ("Dimona", "Dimona", None),
    ("Discus", "Discus", None),
    ("Discus 2", "Discus 2b", None),
    ("Discus 2c 18m", "Discus 2c (18m)", None),
    ("Duo Discus", "Duo Discus", None),
    ("EB 28", "EB 28", None),
    ("EB 28 Edition", "EB 28 Edition", None),
    ("G102 club", "G 102 Club Astir IIIb", None),
    ("G103 acro", "G 103 Twin 2", "Acro not published; basic Twin II"),
    ("Genesis 2", "Genesis II", None),
    ("H205", "H-205 Club Libelle", None),
    ("H304", "Glasfluegel 304", None),
    ("HpH 304C", "Glasfluegel 304",
     "not published; the 304 it is built after"),
    ("HpH 304CZ", "HPH 304CZ", None),
    ("HpH 304CZ 17", "HPH 304CZ", "17 m not published; 15 m variant"),
    ("HpH 304S", "HPH 304 eS Shark", "glider not published; electric variant"),
    ("HpH 304M", "HPH 304 eS Shark",
     "engine variant not published; electric variant"),
    ("HpH 304SJ", "HPH 304 eS Shark",
     "jet variant not published; electric variant"),
    ("Hornet", "206 Hornet", None),
    ("IS 28 B2", "IS-28B2", None),
    ("IS 29 D2", "IS-29D2 Lark", None),
    ("Jantar 1", "SZD-38A Jantar 1", None),
    ("Jantar 2B", "SZD-42 Jantar 2b", None),
    ("Jantar ST2", "SZD-48-2 Jantar Std 2", None),
    ("Jantar ST3", "SZD-48-3 Jantar Std 3", None),
    ("Janus 3", None, None),
    ("Janus B", "Janus (18m)", None),
    ("Janus C", "Janus C RG", None),
    ("Janus CM", "Janus C RG", "engine variant not published; glider"),
    ("Jeans ASTIR", "Astir CS Jeans", None),
    ("JS1AB 18m", "JS-1B (18m)", None),
    ("JS1C 21m", "JS-1C (21m)", None),
    ("JS3 15m", "JS-3 (15m)", None),
    ("JS3 18m", "JS-3 (18m)", None),
    ("KA6e", "Ka 6E", None),
    ("Kestrel", "401 Kestrel (17m)", None),
    ("LAK17 18m", "LAK-17 (18m)", None),
    ("LAK17 15m", "LAK-17 (15m)", None),
    ("LAK17B FES 18m", "LAK-17a (18m)", "not published; 17a variant"),
    ("LAK17B FES 15m", "LAK-17a (15m)", "not published; 17a variant"),
    ("LAK17B FES 21m", "LAK-17a (18m)",
     "not published; 17a variant, 18 m"),
    ("LAK19 18m", "LAK-19 (18m)", None),
    ("LAK19 15m", "LAK-19 (15m)", None),
    ("LS 1CD", "LS-1c", None),
    ("LS 1", "LS-1f", None),
    ("LS 3 17m", "LS-3 (17m)", None),
    ("LS 3", "LS-3", None),
    ("LS 4", "LS-4", None),
    ("LS 6", "LS-6 (15m)", None),
    ("LS 6a", "LS-6 (15m)", "a not published; basic variant"),
    ("LS 6b", "LS-6 (15m)", "b not published; basic variant"),
    ("LS 6 18m", "LS-6 (18m)", None),
    ("LS 6 18m W", "LS-6 (18m)", "winglets not published; basic variant"),
    ("LS 6 15m", "LS-6 (15m)", None),
    ("LS 6 15m W", "LS-6 (15m)", "winglets not published; basic variant"),
    ("LS 7", "LS-7wl", None),
    ("LS 8", "LS-8 (15m)", None),
    ("LS 8 18m", "LS-8 (18m)", None),
    ("LS 10-S 15m", "LS-10s (15m)", None),
    ("LS 10-S 18m", "LS-10s (18m)", None),
    ("Mini Nimbus", "Mini Nimbus", None),
    ("Mistral", "H-201 Std Libelle",
     "no relative published; 15 m glass glider, same class"),
    ("Mosquito", "303 Mosquito", None),
    ("Nimbus 2", "Nimbus 2", None),
    ("Nimbus 2C", "Nimbus 2", "C not published; basic variant"),
    ("Nimbus 3", "Nimbus 3", None),
    ("Nimbus 3T", "Nimbus 3T", None),
    ("Nimbus 3D", "Nimbus 3D", None),
    ("Nimbus 3DM", "Nimbus 3DM", None),
    ("Nimbus 4", "Nimbus 4", None),
    ("Nimbus 4T", "Nimbus 4", "engine variant not published; glider"),
    ("Nimbus 4M", "Nimbus 4", "engine variant not published; glider"),
    ("Nimbus 4D", "Nimbus 4D", None),
    ("Nimbus 4DT", "Nimbus 4D", "engine variant not published; glider"),
    ("Nimbus 4DM", "Nimbus 4DM", None),
    ("Phoebus A", "Phoebus C", "A not published; C variant"),
    ("Phoebus B", "Phoebus C", "B not published; C variant"),
    ("Phoebus C", "Phoebus C", None),
    ("Pegase", "Pegase 101A", None),
    ("Pik 20E", "PIK-20E", None),
    ("Pik 20D", "PIK-20D", None),
    ("Pirat", "SZD-30 Pirat", None),
    ("Puchacz", "SZD-50 Puchacz", None),
    ("PW5", "PW-5 Smyk", None),
    ("SF 26", "SF-27B", "not published; its successor of the same maker"),
    ("SF 27M", "SF-27B", "engine variant not published; glider"),
    ("SF 27", "SF-27B", None),
    ("SF 34", "SF-34", None),
    ("Silent 2E", "Silent 2 electro", None),
    ("Slingsby T49B", "Bergfalke IV",
     "no relative published; two-seat wooden 17 m glider"),
    ("Speed Astir", "G 104 Speed Astir", None),
    ("Std Cirrus", "Std Cirrus", None),
    ("Std Libel", "H-201 Std Libelle", None),
    ("Stemme S 10", "Stemme S-10", None),
    ("SZD 51-1", "SZD-51-1 Junior", None),
    ("SZD 53-1", None, None),
    ("SZD 55", "SZD-55-1 Promyk", None),
    ("Taurus", "Taurus", None),
    ("TST 10 Atlas", "DG-400 (15m)",
     "no relative published; 15 m self-launcher"),
    ("TST 14 Bonus", "Janus (18m)",
     "no relative published; 18 m two-seater"),
    ("Twin Astir", "G 103 Twin 2", "not published; Twin II variant"),
    ("Twin Astir I", "G 103 Twin 2", "not published; Twin II variant"),
    ("Twin Astir 3", "G 103 Twin 2", "not published; Twin II variant"),
    ("Ventus", "Ventus b (15m)", None),
    ("Ventus A", "Ventus b (15m)", "A 15 m not published; b variant"),
    ("Ventus A 16m", "Ventus a/b (16.6m)", None),
    ("Ventus B", "Ventus b (15m)", None),
    ("Ventus B 16m", "Ventus a/b (16.6m)", None),
    ("Ventus C 17m", "Ventus cM (17.6m)",
     "glider not published; engine variant"),
    ("Ventus C", "Ventus b (15m)", "C 15 m not published; b variant"),
    ("Ventus 2 15m", "Ventus 2c (18m)", "15 m not published; 18 m variant"),
    ("Ventus 2 18m", "Ventus 2c (18m)", None),
    ("Ventus 2CM", "Ventus 2cT (18m)",
     "M not published; sustainer variant"),
    ("Ventus 2CXM", None, None),
    ("Ventus 2cxt", "Ventus 2cxT (18m)", None),
    ("VT16 Orlik", None, None),
    ("VT16 Orlik 2", "VT-116 Orlik II", None),
]


# The plausible band at the reference mass: minimum-sink speed (km/h),
# minimum sink (m/s), best glide ratio.
BAND_SPEED = (Fraction(60), Fraction(95))
BAND_SINK = (Fraction(35, 100), Fraction(12, 10))
BAND_GLIDE = (20, 65)

# The masses the instrument takes (kg), and what it takes for a mass of 0
# (empty, reference, maximum).
MASS_RANGE = (100, 999)
MASS_DEFAULTS = (300, 385, 550)

# How far a fit held inside the band may lie from a published point (m/s)
# before the type takes a relative's polar instead.
MAX_MISS = Fraction(5, 100)

# Types whose own points no fit inside the band comes near: the relative
# whose polar they fly, scaled to their own reference mass, and why.
RELATIVE_POLARS = {
    "HpH 304CZ": ("Glasfluegel 304", "the 304 it is built after"),
    "HpH 304CZ 17": ("Glasfluegel 304", "the 304 it is built after"),
    "LS 7": ("LS-4", "the maker's standard class before"),
}


def round_half_away(x):
    """Nearest integer of a Fraction, halves away from zero."""
    sign = -1 if x < 0 else 1
    return sign * math.floor(abs(x) + Fraction(1, 2))


def fit(points):
    """Exact parabola through three (x, sink) points: returns (A, B, C)."""
    (x1, y1), (x2, y2), (x3, y3) = points
    d12 = (y2 - y1) / (x2 - x1)
    d23 = (y3 - y2) / (x3 - x2)
    a = (d23 - d12) / (x3 - x1)
    b = d12 - a * (x1 + x2)
    c = y1 - a * x1 * x1 - b * x1
    return a, b, c


def read_polars(path):
    rows = {}
    with open(path, newline="") as f:
        for r in csv.DictReader(f):
            rows[r["name"]] = r
    return rows


def published_points(rec, scale=1):
    """The three (speed in 100 km/h, sink m/s positive) points of a polar,
    speeds and sinks multiplied by scale."""
    points = []
    for i in (1, 2, 3):
        v = Fraction(rec["v%d_kmh" % i])
        w = -Fraction(rec["w%d_ms" % i])
        points.append((v / 100 * scale, w * scale))
    return points


def performance(coeffs):
    """Minimum-sink speed (km/h), minimum sink (m/s) and best glide ratio of
    stored coefficients (x 100)."""
    a, b, c = (Fraction(k, 100) for k in coeffs)
    speed = -b * 100 / (2 * a)
    sink = c - b * b / (4 * a)
    x = math.sqrt(c / a)
    glide = (x * 100 / 3.6) / float(2 * c + b * Fraction(x))
    return speed, sink, glide


def outside_band(coeffs):
    """Why stored coefficients are no plausible polar, or None."""
    a, b, c = coeffs
    if not (a > 0 and b < 0 and c > 0):
        return "not a polar"
    speed, sink, glide = performance(coeffs)
    if not BAND_SPEED[0] <= speed <= BAND_SPEED[1]:
        return "minimum sink at %.1f km/h" % float(speed)
    if not BAND_SINK[0] <= sink <= BAND_SINK[1]:
        return "minimum sink %.3f m/s" % float(sink)
    if not BAND_GLIDE[0] <= glide <= BAND_GLIDE[1]:
        return "best glide %.1f" % glide
    return None


def miss(coeffs, points):
    """The largest distance (m/s) of stored coefficients from the points."""
    a, b, c = (Fraction(k, 100) for k in coeffs)
    return max(abs(a * x * x + b * x + c - w) for x, w in points)


def squares(coeffs, points):
    a, b, c = (Fraction(k, 100) for k in coeffs)
    return sum((a * x * x + b * x + c - w) ** 2 for x, w in points)


def vertex_fit(points, x0):
    """Least squares of sink = a*(x - x0)^2 + s with s held in the band:
    returns (a, s, sum of squares)."""
    us = [(float(x) - x0) ** 2 for x, _ in points]
    ws = [float(w) for _, w in points]
    n = len(us)
    su, sw = sum(us), sum(ws)
    suu = sum(u * u for u in us)
    suw = sum(u * w for u, w in zip(us, ws))
    a = (n * suw - su * sw) / (n * suu - su * su)
    s = (sw - a * su) / n
    lo, hi = float(BAND_SINK[0]), float(BAND_SINK[1])
    if not lo <= s <= hi:
        s = min(max(s, lo), hi)
        a = sum(u * (w - s) for u, w in zip(us, ws)) / suu
    return a, s, sum((a * u + s - w) ** 2 for u, w in zip(us, ws))


def banded_fit(points):
    """Least-squares parabola through the points held inside the band: a
    minimum-sink speed outside it goes to the nearest edge, one inside is
    fitted freely; the minimum sink stays inside. Returns stored
    coefficients (x 100) inside the band, or None."""
    a, b, c = (float(k) for k in fit(points))
    lo, hi = float(BAND_SPEED[0]) / 100, float(BAND_SPEED[1]) / 100
    vertex = -b / (2 * a) if a > 0 else lo
    if vertex < lo or vertex > hi:
        speeds = [min(max(vertex, lo), hi)]
    else:
        speeds = [lo + (hi - lo) * i / 1000 for i in range(1001)]
    best = min((vertex_fit(points, x0) + (x0,) for x0 in speeds),
               key=lambda r: r[2])
    a, s, _, x0 = best
    near = (a * 100, -2 * a * x0 * 100, (a * x0 * x0 + s) * 100)
    # Rounding to whole stored units can leave the band: take the nearest
    # stored coefficients that stay inside.
    ranges = [range(math.floor(k) - 1, math.ceil(k) + 2) for k in near]
    candidates = [(i, j, k) for i in ranges[0] for j in ranges[1]
                  for k in ranges[2]]
    inside = [cf for cf in candidates if outside_band(cf) is None]
    if not inside:
        return None
    return min(inside, key=lambda cf: (squares(cf, points), cf))


def stored(k):
    return round_half_away(k * 100)


def ceil_thousandths(x):
    return Fraction(math.ceil(x * 1000), 1000)


def make_polar(name, rec, polars):
    """Stored coefficients (x 100) of a type and what its comment adds, or
    (None, why not)."""
    points = published_points(rec)
    plain = tuple(stored(k) for k in fit(points))
    banded = None
    if outside_band(plain) is not None:
        banded = banded_fit(points)
    off = miss(banded, points) if banded else None
    relative = RELATIVE_POLARS.get(name)
    if relative is not None:
        own = plain if outside_band(plain) is None else banded
        if own is not None and miss(own, points) <= MAX_MISS:
            return None, "a fit of its own inside the band stands (%.3f m/s)" % (
                float(miss(own, points)))
        rel, why = relative
        if rel not in polars:
            return None, "no polar '%s'" % rel
        ref = own_figures(rec)[1]
        scale = math.sqrt(Fraction(ref) /
                          Fraction(polars[rel]["reference_mass_kg"]))
        points = published_points(polars[rel], Fraction(scale))
        scaled = tuple(stored(k) for k in fit(points))
        if miss(scaled, points) > MAX_MISS:
            return None, "scaled polar of %s off its points" % rel
        near = ("no fit inside the band" if banded is None else
                "fit inside the band %.3f m/s off" % float(off))
        return scaled, "polar of %s scaled to %d kg (%s): %s" % (
            rel, ref, near, why)
    if banded is None and outside_band(plain) is None:
        return plain, None
    if banded is None or off > MAX_MISS:
        return None, "no fit inside the band comes within %.2f m/s (%s)" % (
            float(MAX_MISS), outside_band(plain))
    return banded, "banded fit, furthest point %.3f m/s off" % float(
        ceil_thousandths(off))


def own_figures(rec):
    """Empty, reference and maximum mass, wing area and handicap of a line:
    maximum = reference + water ballast (1 l = 1 kg)."""
    ref = round_half_away(Fraction(rec["reference_mass_kg"]))
    ballast = round_half_away(Fraction(rec["max_ballast_l"]))
    empty = round_half_away(Fraction(rec["empty_mass_kg"]))
    wing = rec["wing_area_m2"].strip()
    index = int(rec["handicap"])
    return empty, ref, ref + ballast, wing, index


def wing_of_relative(name, row, polars):
    """A line that leaves its wing area out (0) takes the wing area of the
    relative whose polar the type flies, and says so."""
    if float(row[6]) != 0 or name not in RELATIVE_POLARS:
        return row, ""
    relative = RELATIVE_POLARS[name][0]
    wing = polars[relative]["wing_area_m2"].strip()
    return row[:6] + (wing,) + row[7:], "; wing area of %s (not published)" % relative


def held_maximum(row):
    """A maximum mass above the instrument's range is held at its top, and
    the comment says so."""
    if row[5] <= MASS_RANGE[1]:
        return row, ""
    return (row[:5] + (MASS_RANGE[1],) + row[6:],
            "; maximum %d kg held at %d kg" % (row[5], MASS_RANGE[1]))


def masses_taken(empty, ref, mmax):
    """The masses as the instrument takes them: in order and in its range."""
    e, r, m = (v or d for v, d in zip((empty, ref, mmax), MASS_DEFAULTS))
    return MASS_RANGE[0] <= e <= r <= m <= MASS_RANGE[1]


def float_literal(text):
    value = float(text)
    if value == 0:
        return "0.0f"
    s = ("%.6g" % value)
    if "." not in s and "e" not in s:
        s += ".0"
    return s + "f"


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_glider_table.py polars.csv\n")
        return 2
    polars = read_polars(argv[1])
    problems = 0
    out = []
    out.append("// Built-in glider types, generated by "
               "tools/polars/make_glider_table.py from published")
    out.append("// three-point polars. Columns: name, A, B, C (x 100, speed "
               "in 100 km/h, sink m/s),")
    out.append("// empty, reference and maximum mass (kg), wing area (m2), "
               "handicap. Do not edit by hand.")
    for name, source, note in TYPES:
        if len(name) > 14:
            sys.stderr.write("name too long: %s\n" % name)
            problems += 1
        if source is None:
            row = FIXED[name]
            comment = "fixed row"
        else:
            if source not in polars:
                sys.stderr.write("%s: no polar '%s'\n" % (name, source))
                problems += 1
                continue
            coeffs, added = make_polar(name, polars[source], polars)
            if coeffs is None:
                sys.stderr.write("%s (%s): %s\n" % (name, source, added))
                problems += 1
                continue
            row = coeffs + own_figures(polars[source])
            comment = source if note is None else "%s: %s" % (source, note)
            if added:
                comment += "; " + added
            row, wing_note = wing_of_relative(name, row, polars)
            comment += wing_note
            row, mass_note = held_maximum(row)
            comment += mass_note
        a, b, c, empty, ref, mmax, wing, index = row
        bad = []
        fault = outside_band((a, b, c))
        if fault:
            bad.append(fault)
        if not masses_taken(empty, ref, mmax):
            bad.append("masses %d/%d/%d" % (empty, ref, mmax))
        if not 0 <= index < 150:
            bad.append("index %d" % index)
        if bad:
            sys.stderr.write("%s: %s\n" % (name, ", ".join(bad)))
            problems += 1
            continue
        text = '    {"%s", %d, %d, %d, %d, %d, %d, %s, %d},' % (
            name, a, b, c, empty, ref, mmax, float_literal(wing), index)
        out.append("%-64s // %s" % (text, comment))
    if len(TYPES) != 179:
        sys.stderr.write("expected 179 types, have %d\n" % len(TYPES))
        problems += 1
    if problems:
        return 1
    sys.stdout.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
