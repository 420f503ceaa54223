#!/usr/bin/env python3
"""Writes the generated boss ladder tables of src/combat/.

    python3 tools/content/boss_tables.py        # rewrite the three files
    python3 tools/content/boss_tables.py --check  # exit 1 when a file is out of date

Outputs:
  src/combat/normal_boss_authored.cpp  ATK and picture of Normal levels 1..500 (authored)
  src/combat/hard_boss_authored.cpp    ATK and picture of Hard levels 1..450 (authored)
  src/combat/hard_boss_tables.cpp      Speed, MHP, Death, AtkMode, Range of Hard levels 1..450

Authored ATK. The design fixes the ATK of every level ending in 5 (the curve below) and a few
single levels; everything else is derived here:
  - levels below 101 on Normal: log-linear between the neighbouring fixed levels;
  - from level 101 on Normal, and on all of Hard: the value of the decade's level ending in 5
    times the ratio of the same last digit in the fixed decade 101..110 of Normal, so every
    decade has the shape of that one (the level ending in 6 hits twice the level ending in 5,
    the hardest of its ten);
  - derived values are rounded to three significant digits (whole numbers below 100);
  - fixed values always win over derived ones.
Authored pictures: the level's place in a cycle through the difficulty's picture range
(1..174 on Normal, 1..203 on Hard), with the fixed pictures kept.
"""

from decimal import Decimal
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

NORMAL_LEVELS = 500
HARD_LEVELS = 450
NORMAL_PICTURES = 174
HARD_PICTURES = 203

# ATK of the Normal levels ending in 5.
NORMAL_CURVE = {
    5: 8, 15: 45, 25: 180, 35: 430, 45: 900, 55: 2000, 65: 3800, 75: 7500, 85: 15000,
    95: 30000, 105: 6e4, 115: 9e4, 125: 1.3e5, 135: 1.8e5, 145: 2.5e5, 155: 3.5e5, 165: 4.8e5,
    175: 6.6e5, 185: 9.4e5, 195: 1.3e6, 205: 1.6e6, 215: 2.3e6, 225: 3.2e6, 235: 4.8e6,
    245: 6.4e6, 255: 9.2e6, 265: 1.2e7, 275: 1.7e7, 285: 2.2e7, 295: 3.2e7, 305: 4e7, 315: 6e7,
    325: 8e7, 335: 1.2e8, 345: 1.6e8, 355: 2.4e8, 365: 3.2e8, 375: 4.8e8, 385: 6.4e8,
    395: 9e8, 405: 1.25e9, 415: 1.7e9, 425: 2.5e9, 435: 3.4e9, 445: 5e9, 455: 6.8e9,
    465: 1e10, 475: 1.3e10, 485: 2e10, 495: 2.5e10,
}
# Further fixed Normal ATK values.
NORMAL_FIXED_ATK = {
    1: 6, 20: 100, 101: 4e4, 102: 6.8e4, 103: 5e4, 104: 6.4e4, 106: 1.2e5, 107: 7.8e4,
    108: 8e4, 109: 1.1e5, 110: 8.2e4, 306: 9e7, 350: 2.3e8, 407: 1.5e9, 408: 1.5e8, 409: 2e9,
    500: 3.5e10,
}
NORMAL_FIXED_IMG = {
    1: 1, 5: 5, 20: 11, 101: 55, 102: 59, 103: 13, 104: 52, 105: 42, 106: 57, 107: 26,
    108: 14, 109: 58, 110: 39, 306: 58, 350: 110, 408: 45, 500: 174,
}

HARD_CURVE = {
    5: 9.2e6, 15: 1.8e7, 25: 3.6e7, 35: 8e7, 45: 1.7e8, 55: 3.5e8, 65: 8e8, 75: 1.8e9,
    85: 4.2e9, 95: 9e9, 105: 2e10, 115: 4e10, 125: 6e10, 135: 8e10, 145: 1.2e11, 155: 1.6e11,
    165: 2.4e11, 175: 3.2e11, 185: 5e11, 195: 6.4e11, 205: 9e11, 215: 1.25e12, 225: 1.8e12,
    235: 2.5e12, 245: 3.6e12, 255: 5e12, 265: 7.2e12, 275: 1e13, 285: 1.4e13, 295: 2e13,
    305: 2.8e13, 315: 4e13, 325: 5.6e13, 335: 8e13, 345: 1.15e14, 355: 1.6e14, 365: 2.3e14,
    375: 3.2e14, 385: 4.6e14, 395: 6.4e14, 405: 9.2e14, 415: 1.3e15, 425: 1.9e15,
    435: 2.6e15, 445: 3.8e15,
}
HARD_FIXED_ATK = {1: 1e7, 450: 5.2e15}
HARD_FIXED_IMG = {}


def round_three_digits(v):
    """Three significant digits; whole numbers below 100."""
    if v < 100:
        return float(round(v))
    return float(f"{v:.2e}")


def shape_ratios(fixed):
    """Ratio of each last digit to the level ending in 5, in the decade 101..110."""
    base = fixed[105]
    return {L % 10: fixed[L] / base for L in range(101, 111)}


def normal_atk():
    fixed = dict(NORMAL_CURVE)
    fixed.update(NORMAL_FIXED_ATK)
    ratios = shape_ratios(fixed)
    atk = {}
    anchors = sorted(L for L in fixed if L <= 101)
    for L in range(1, NORMAL_LEVELS + 1):
        if L in fixed:
            atk[L] = float(fixed[L])
        elif L < 101:
            lo = max(a for a in anchors if a < L)
            hi = min(a for a in anchors if a > L)
            t = (L - lo) / (hi - lo)
            v = math.exp(math.log(fixed[lo]) + (math.log(fixed[hi]) - math.log(fixed[lo])) * t)
            atk[L] = round_three_digits(v)
        else:
            atk[L] = round_three_digits(fixed[decade_five(L)] * ratios[L % 10])
    return atk


def hard_atk():
    normal_fixed = dict(NORMAL_CURVE)
    normal_fixed.update(NORMAL_FIXED_ATK)
    ratios = shape_ratios(normal_fixed)
    fixed = dict(HARD_CURVE)
    fixed.update(HARD_FIXED_ATK)
    atk = {}
    for L in range(1, HARD_LEVELS + 1):
        if L in fixed:
            atk[L] = float(fixed[L])
        else:
            atk[L] = round_three_digits(fixed[decade_five(L)] * ratios[L % 10])
    return atk


def decade_five(L):
    """The level ending in 5 of the decade L belongs to (101..110 -> 105)."""
    return (L - 1) // 10 * 10 + 5


def pictures(levels, count, fixed):
    return {L: fixed.get(L, (L - 1) % count + 1) for L in range(1, levels + 1)}


def check_shape(atk, first, last, name):
    """From `first` on, the level ending in 6 hits hardest of its ten, 1.6 to 2.25 times the
    level ending in 5."""
    for d in range((first - 1) // 10, last // 10):
        decade = [atk[L] for L in range(10 * d + 1, 10 * d + 11) if L in atk]
        six, five = atk[10 * d + 6], atk[10 * d + 5]
        assert six == max(decade), f"{name} {10 * d + 6} is not the hardest of its ten"
        assert 1.6 <= six / five <= 2.25, f"{name} {10 * d + 6} is {six / five} x level 5"


# ---- Hard rules (transcribed) ----------------------------------------------------------------

def hard_mhp(L):
    """Exact integer MHP of Hard level L."""
    if L <= 100:
        scale = 10 ** ((L - 1) // 30)
        k = (L - 1) % 30 + 1  # 1..30 within the repeating block
        if k <= 10:
            return (110 * 10**9 + 10 * 10**9 * (k - 1)) * scale
        if k <= 20:
            return (220 * 10**9 + 20 * 10**9 * (k - 11)) * scale
        return (460 * 10**9 + 60 * 10**9 * (k - 21)) * scale
    bands = [
        (101, 120, "2.2e14", "2e13"), (121, 130, "6.4e14", "4e13"), (131, 150, "1.05e15", "5e13"),
        (151, 170, "2.1e15", "1e14"), (171, 180, "4.2e15", "2e14"), (181, 190, "6.4e15", "4e14"),
        (191, 210, "1.05e16", "5e14"), (211, 230, "2.1e16", "1e15"), (231, 240, "4.2e16", "2e15"),
        (241, 250, "6.4e16", "4e15"), (251, 270, "1.05e17", "5e15"), (271, 290, "2.1e17", "1e16"),
        (291, 320, "4.2e17", "2e16"), (321, 340, "1.05e18", "5e16"), (341, 360, "2.1e18", "1e17"),
        (361, 390, "4.2e18", "2e17"), (391, 410, "1.05e19", "5e17"), (411, 430, "2.1e19", "1e18"),
        (431, 450, "4.2e19", "2e18"),
    ]
    for first, last, base, step in bands:
        if first <= L <= last:
            return int(Decimal(base)) + int(Decimal(step)) * (L - first)
    raise ValueError(L)


def hard_range_speed(L):
    if L in (31, 41, 51, 81, 91, 101):
        return 3, 4.0
    return {1: (2, 3.0), 2: (2, 3.0), 3: (5, 6.0), 4: (3, 4.0), 5: (4, 4.0), 6: (1, 2.0),
            7: (3, 4.0), 8: (4, 5.0), 9: (2, 3.0), 0: (5, 5.0)}[L % 10]


HARD_DEATH = {}
for value, levels in {
    5: [35, 40, 45, 50, 62],
    6: [12, 16, 23, 31, 37, 56, 76, 86, 90, 95, 100, 110, 116, 120, 126, 130, 136, 140, 146, 150,
        156, 160, 166, 170, 180, 186, 190, 200, 206, 210, 220, 226, 246, 266, 286, 306, 326, 346,
        366, 386],
    7: [176, 196, 216, 230, 236, 240, 250, 256, 260, 270, 276, 280, 290, 296, 300, 310, 316, 320,
        330, 336, 340, 350, 356, 360, 370, 376, 380, 390, 396, 400, 406, 416, 426, 436],
    8: [410, 420, 430, 440, 446, 450],
}.items():
    for lv in levels:
        assert lv not in HARD_DEATH, lv
        HARD_DEATH[lv] = value


def hard_atk_mode(L):
    return 1 if L % 10 == 1 and 11 <= L <= 441 else 0


# ---- C++ output ------------------------------------------------------------------------------

def cpp_double(v):
    """A short decimal literal that parses to exactly v."""
    if v == int(v) and abs(v) < 1e4:
        return f"{int(v)}.0"
    s = f"{v:.15e}"
    mant, exp = s.split("e")
    mant = mant.rstrip("0").rstrip(".")
    lit = f"{mant}e{int(exp)}"
    assert float(lit) == v, (lit, v)
    return lit


def cpp_int_exact(n):
    """Decimal literal of an exact integer amount, as m.mmmeN."""
    digits = str(n).rstrip("0")
    exp = len(str(n)) - 1
    mant = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    lit = f"{mant}e{exp}"
    assert float(lit) == float(n), (lit, n)
    return lit


def rows(items, per_line, indent="    "):
    out = []
    for i in range(0, len(items), per_line):
        out.append(indent + ", ".join(items[i:i + per_line]) + ",")
    return "\n".join(out)


HEADER = "// Generated by tools/content/boss_tables.py; edit the script, not this file.\n"

AUTHORED_NOTE = """\
// AUTHORED CONTENT: the ATK and the picture of every {name} boss level.
//
// Fixed by the game's design and kept here as given:
// {fixed}.
// Everything else is authored, derived by tools/content/boss_tables.py:
{derivation}
//   - derived ATK values are rounded to three significant digits (whole numbers below 100);
//   - pictures cycle through the {name} picture range 1..{pics} (level L shows picture
//     (L - 1) mod {pics} + 1) except where a picture is fixed.
"""

NORMAL_DERIVATION = """\
//   - levels below 101: log-linear between the neighbouring fixed levels;
//   - from level 101 on: the ATK of the decade's level ending in 5 times the ratio of the same
//     last digit in the fixed decade 101..110 (last digit 1: 0.667, 2: 1.133, 3: 0.833,
//     4: 1.067, 5: 1, 6: 2, 7: 1.3, 8: 1.333, 9: 1.833, 0: 1.367), so the level ending in 6
//     is the hardest of its ten at twice the level ending in 5;"""

HARD_DERIVATION = """\
//   - every level: the ATK of the decade's level ending in 5 times the ratio of the same last
//     digit in the fixed Normal decade 101..110 (last digit 1: 0.667, 2: 1.133, 3: 0.833,
//     4: 1.067, 5: 1, 6: 2, 7: 1.3, 8: 1.333, 9: 1.833, 0: 1.367), the same shape as Normal;"""


def authored_file(name, table_name, levels, pics, atk, img, fixed_text, derivation):
    entries = [f"{{{cpp_double(atk[L])}, {img[L]}}}" for L in range(1, levels + 1)]
    body = []
    for d in range(0, levels, 10):
        chunk = entries[d:d + 10]
        body.append(f"    // {d + 1}..{d + len(chunk)}")
        body.append(rows(chunk, 5))
    return (HEADER + "\n" + AUTHORED_NOTE.format(name=name, fixed=fixed_text,
                                                 derivation=derivation, pics=pics)
            + '#include "combat/boss_content.h"\n\nnamespace tq {\n\n'
            + f"const std::array<AuthoredBossLevel, {levels}> {table_name} = {{{{\n"
            + "\n".join(body) + "\n}};\n\n}  // namespace tq\n")


def hard_tables_file():
    L_all = range(1, HARD_LEVELS + 1)
    speed = [f"{hard_range_speed(L)[1]:.0f}.0f" for L in L_all]
    rng = [str(hard_range_speed(L)[0]) for L in L_all]
    mhp = [cpp_int_exact(hard_mhp(L)) for L in L_all]
    death = [str(HARD_DEATH.get(L, 0)) for L in L_all]
    mode = [str(hard_atk_mode(L)) for L in L_all]

    def table(ctype, name, items, per_line):
        return (f"const std::array<{ctype}, {HARD_LEVELS}> {name} = {{{{\n"
                + rows(items, per_line) + "\n}};\n")

    return (HEADER + """
// Five of the seven parallel tables of the Hard ladder, index = level - 1; the other two (ATK
// and picture) are authored and live in hard_boss_authored.cpp. These five are the design's
// rules written out level by level:
//   MHP      levels 1..100 repeat 1.1e11 + 1e10 x (L - 1) (1..10), 2.2e11 + 2e10 x (L - 11)
//            (11..20), 4.6e11 + 6e10 x (L - 21) (21..30) at ten times the scale every 30
//            levels; then linear bands from 2.2e14 + 2e13 x (L - 101) up to
//            4.2e19 + 2e18 x (L - 431) at level 450;
//   Speed,   by the last digit: 1 -> 2/3, 2 -> 2/3, 3 -> 5/6, 4 -> 3/4, 5 -> 4/4, 6 -> 1/2,
//   Range    7 -> 3/4, 8 -> 4/5, 9 -> 2/3, 0 -> 5/5 (Range/Speed), except 3/4 on levels 31, 41,
//            51, 81, 91 and 101;
//   Death    5, 6, 7 or 8 on the listed levels, 0 elsewhere;
//   AtkMode  1 on every level ending in 1 from 11 to 441.
#include "combat/boss_content.h"

namespace tq::hard_boss {

""" + table("float", "Speed", speed, 15) + "\n"
            + table("double", "MHP", mhp, 8) + "\n"
            + table("int32_t", "Death", death, 25) + "\n"
            + table("int32_t", "AtkMode", mode, 25) + "\n"
            + table("int32_t", "Range", rng, 25)
            + "\n}  // namespace tq::hard_boss\n")


def outputs():
    n_atk = normal_atk()
    h_atk = hard_atk()
    check_shape(n_atk, 101, NORMAL_LEVELS, "Normal")
    check_shape(h_atk, 1, HARD_LEVELS, "Hard")
    n_img = pictures(NORMAL_LEVELS, NORMAL_PICTURES, NORMAL_FIXED_IMG)
    h_img = pictures(HARD_LEVELS, HARD_PICTURES, HARD_FIXED_IMG)
    normal_fixed = ("the ATK of every level ending in 5 and of levels 1, 20, 101..110, 306, 350, "
                    "407..409\n// and 500, and the pictures of levels 1, 5, 20, 101..110, 306, "
                    "350, 408 and 500")
    hard_fixed = "the ATK of every level ending in 5 and of levels 1 and 450"
    return {
        ROOT / "src/combat/normal_boss_authored.cpp": authored_file(
            "Normal", "kNormalBossAuthored", NORMAL_LEVELS, NORMAL_PICTURES, n_atk, n_img,
            normal_fixed, NORMAL_DERIVATION),
        ROOT / "src/combat/hard_boss_authored.cpp": authored_file(
            "Hard", "kHardBossAuthored", HARD_LEVELS, HARD_PICTURES, h_atk, h_img, hard_fixed,
            HARD_DERIVATION),
        ROOT / "src/combat/hard_boss_tables.cpp": hard_tables_file(),
    }


def main():
    check = "--check" in sys.argv[1:]
    stale = False
    for path, text in outputs().items():
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                print(f"out of date: {path.relative_to(ROOT)}")
                stale = True
        else:
            path.write_text(text, encoding="utf-8")
            print(f"wrote {path.relative_to(ROOT)}")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
