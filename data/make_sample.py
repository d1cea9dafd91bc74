#!/usr/bin/env python3
"""Write the sample bearing catalogue, bearings.csv, next to this script.

The sample exists so that searches can be tried against something a
maintenance technician would recognise: real boundary dimensions of the ISO /
GB dimension series, the old domestic (GB) designations people still quote
from worn-out nameplates, and each manufacturer's own way of spelling the same
bearing. Anything not known for certain is left empty (Null) rather than
guessed, because a wrong width sends someone to the store for the wrong part.

Standard library only and a fixed seed, so running it again reproduces the
committed file byte for byte; a test (sample_catalogue_test) holds it to that.
Usage: data/make_sample.py [OUTPUT.csv]   (default: bearings.csv beside it)
"""

import csv
import io
import os
import random
import re
import sys
from collections import Counter

SEED = 20061204
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "bearings.csv")
HEADER = ["newNO", "oldNO", "DZAO", "WJIN", "NJIN", "GDU", "BTYPE"]

# Kept identical to the lists the brand and type boxes offer; check_lists()
# compares them with search/catalogue.h so the two cannot drift apart.
BRANDS = [
    "AET", "ASAHI", "ASK", "BARDEN", "CCVI", "DKF", "DYZV", "EASE", "EZO",
    "HCH", "HIC", "HRB", "FAFNIR", "FAG", "FLT", "FYH", "GMN", "IJK", "IKO",
    "IKS", "INA", "JAF", "JBS", "JMC", "KBC", "KG", "KOYO", "KQYQ", "KSF",
    "KSM", "KTJG", "KYK", "LYC", "MAC", "MRC", "MRK", "MTR", "NACHI", "NMB",
    "NSK", "NTN", "NWH", "PEER", "QC", "QX", "RHP", "RIV", "SKF", "SAMICK",
    "SANYUAN", "SNF", "SNFA", "SNR", "STEYR", "SYEYR", "SYI", "TAM", "THK",
    "THT", "TIMKEN", "TMB", "TORR", "TORRINGTON", "TORRINGTON FAFNIR", "TPI",
    "TWB", "UBC", "UPK", "URB", "WG", "WTW", "ZKL", "ZNT", "ZWZ",
]

TYPES = [
    "深沟球轴承 0类",
    "调心球轴承 1类",
    "圆柱滚子轴承 2类",
    "调心滚子轴承 3类",
    "滚针轴承 4类",
    "螺旋轴承 5类",
    "角接触球轴承 6类",
    "圆锥滚子轴承 7类",
    "推力球轴承 8类",
    "推力滚子轴承 9类",
    "推力角接触球轴承",
    "推力圆锥滚子轴承 ",  # the trailing space belongs to the label
    "推力圆柱滚子轴承",
    "关节轴承",
    "直线运动轴承",
    "带座外球面球轴承",
    "滚动丝杆轴承",
    "滚珠丝杠轴承",
    "满滚子轴承",
    "滚轮轴承",
    "高温轴承",
    "增压器轴承",
    "组合轴承",
    "转盘轴承",
    "水泵轴连轴承",
    "未知类型",
]
(T_DEEP, T_SELF, T_CYL, T_SPH, T_NEEDLE, T_SPIRAL, T_ANG, T_TAPER, T_THRUST_BALL,
 T_THRUST_ROLLER, T_THRUST_ANG, T_THRUST_TAPER, T_THRUST_CYL, T_PLAIN, T_LINEAR,
 T_INSERT, T_SCREW, T_BALLSCREW_SUPPORT, T_FULL, T_TRACK, T_HIGH_TEMP, T_TURBO,
 T_COMBINED, T_SLEWING, T_WATER_PUMP, T_UNKNOWN) = TYPES


def table(text):
    """Rows of 'code d D B' (or any whitespace-separated numbers) -> tuples."""
    rows = []
    for line in text.strip().splitlines():
        parts = line.split()
        rows.append((parts[0],) + tuple(float(p) for p in parts[1:]))
    return rows


# ---------------------------------------------------------------------------
# Boundary dimensions: bore code, d, D, B (tapered rollers: T, the overall
# width). Radial series 02 and 03 are shared by the ball, self-aligning,
# cylindrical and angular-contact families, so they are written once.

SERIES_10 = table("""
00 10 26 8
01 12 28 8
02 15 32 9
03 17 35 10
04 20 42 12
05 25 47 12
06 30 55 13
07 35 62 14
08 40 68 15
09 45 75 16
10 50 80 16
11 55 90 18
12 60 95 18
13 65 100 18
14 70 110 20
15 75 115 20
16 80 125 22
17 85 130 22
18 90 140 24
19 95 145 24
20 100 150 24
21 105 160 26
22 110 170 28
24 120 180 28
26 130 200 33
28 140 210 33
30 150 225 35
32 160 240 38
34 170 260 42
36 180 280 46
38 190 290 46
40 200 310 51
""")

SERIES_02 = table("""
00 10 30 9
01 12 32 10
02 15 35 11
03 17 40 12
04 20 47 14
05 25 52 15
06 30 62 16
07 35 72 17
08 40 80 18
09 45 85 19
10 50 90 20
11 55 100 21
12 60 110 22
13 65 120 23
14 70 125 24
15 75 130 25
16 80 140 26
17 85 150 28
18 90 160 30
19 95 170 32
20 100 180 34
21 105 190 36
22 110 200 38
24 120 215 40
26 130 230 40
28 140 250 42
30 150 270 45
32 160 290 48
34 170 310 52
36 180 320 52
38 190 340 55
40 200 360 58
""")

SERIES_03 = table("""
00 10 35 11
01 12 37 12
02 15 42 13
03 17 47 14
04 20 52 15
05 25 62 17
06 30 72 19
07 35 80 21
08 40 90 23
09 45 100 25
10 50 110 27
11 55 120 29
12 60 130 31
13 65 140 33
14 70 150 35
15 75 160 37
16 80 170 39
17 85 180 41
18 90 190 43
19 95 200 45
20 100 215 47
21 105 225 49
22 110 240 50
24 120 260 55
26 130 280 58
28 140 300 62
30 150 320 65
""")

SERIES_04 = table("""
03 17 62 17
04 20 72 19
05 25 80 21
06 30 90 23
07 35 100 25
08 40 110 27
09 45 120 29
10 50 130 31
11 55 140 33
12 60 150 35
13 65 160 37
14 70 180 42
15 75 190 45
16 80 200 48
17 85 210 52
18 90 225 54
20 100 250 58
""")

SERIES_18 = table("""
00 10 19 5
01 12 21 5
02 15 24 5
03 17 26 5
04 20 32 7
05 25 37 7
06 30 42 7
07 35 47 7
08 40 52 7
09 45 58 7
10 50 65 7
11 55 72 9
12 60 78 10
13 65 85 10
14 70 90 10
15 75 95 10
16 80 100 10
17 85 110 13
18 90 115 13
19 95 120 13
20 100 125 13
22 110 140 16
24 120 150 16
26 130 165 18
28 140 175 18
30 150 190 20
""")

SERIES_19 = table("""
00 10 22 6
01 12 24 6
02 15 28 7
03 17 30 7
04 20 37 9
05 25 42 9
06 30 47 9
07 35 55 10
08 40 62 12
09 45 68 12
10 50 72 12
11 55 80 13
12 60 85 13
13 65 90 13
14 70 100 16
15 75 105 16
16 80 110 16
17 85 120 18
18 90 125 18
19 95 130 18
20 100 140 20
""")

# Bore under 10 mm: the designation carries the bore itself.
MINIATURE = table("""
604 4 12 4
605 5 14 5
606 6 17 6
607 7 19 6
608 8 22 7
609 9 24 7
623 3 10 4
624 4 13 5
625 5 16 5
626 6 19 6
627 7 22 7
628 8 24 8
629 9 26 8
634 4 16 5
635 5 19 6
636 6 22 7
637 7 26 9
638 8 28 9
639 9 30 10
""")

# Width series 2 on diameter series 2 (22xx self-aligning ball, NU22xx,
# 222xx spherical roller share these).
SERIES_22 = table("""
00 10 30 14
01 12 32 14
02 15 35 14
03 17 40 16
04 20 47 18
05 25 52 18
06 30 62 20
07 35 72 23
08 40 80 23
09 45 85 23
10 50 90 23
11 55 100 25
12 60 110 28
13 65 120 31
14 70 125 31
15 75 130 31
16 80 140 33
17 85 150 36
18 90 160 40
19 95 170 43
20 100 180 46
22 110 200 53
24 120 215 58
26 130 230 64
28 140 250 68
30 150 270 73
32 160 290 80
34 170 310 86
36 180 320 86
38 190 340 92
40 200 360 98
""")

# Width series 2 on diameter series 3 (23xx, NU23xx, 223xx).
SERIES_23 = table("""
00 10 35 17
01 12 37 17
02 15 42 17
03 17 47 19
04 20 52 21
05 25 62 24
06 30 72 27
07 35 80 31
08 40 90 33
09 45 100 36
10 50 110 40
11 55 120 43
12 60 130 46
13 65 140 48
14 70 150 51
15 75 160 55
16 80 170 58
17 85 180 60
18 90 190 64
19 95 200 67
20 100 215 73
22 110 240 80
24 120 260 86
26 130 280 93
28 140 300 102
30 150 320 108
32 160 340 114
34 170 360 120
36 180 380 126
38 190 400 132
40 200 420 138
""")

SERIES_230 = table("""
20 100 150 37
22 110 170 45
24 120 180 46
26 130 200 52
28 140 210 53
30 150 225 56
32 160 240 60
34 170 260 67
36 180 280 74
38 190 290 75
40 200 310 82
44 220 340 90
48 240 360 92
52 260 400 104
56 280 420 106
60 300 460 118
""")

SERIES_231 = table("""
20 100 165 52
22 110 180 56
24 120 200 62
26 130 210 64
28 140 225 68
30 150 250 80
32 160 270 86
34 170 280 88
36 180 300 96
38 190 320 104
40 200 340 112
44 220 370 120
48 240 400 128
""")

SERIES_232 = table("""
18 90 160 52.4
20 100 180 60.3
22 110 200 69.8
24 120 215 76
26 130 230 80
28 140 250 88
30 150 270 96
32 160 290 104
34 170 310 110
36 180 320 112
38 190 340 120
40 200 360 128
""")

TAPER_302 = table("""
02 15 35 11.75
03 17 40 13.25
04 20 47 15.25
05 25 52 16.25
06 30 62 17.25
07 35 72 18.25
08 40 80 19.75
09 45 85 20.75
10 50 90 21.75
11 55 100 22.75
12 60 110 23.75
13 65 120 24.75
14 70 125 26.25
15 75 130 27.25
16 80 140 28.25
17 85 150 30.5
18 90 160 32.5
19 95 170 34.5
20 100 180 37
21 105 190 39
22 110 200 41
24 120 215 43.5
26 130 230 43.75
28 140 250 45.75
30 150 270 49
""")

TAPER_303 = table("""
02 15 42 14.25
03 17 47 15.25
04 20 52 16.25
05 25 62 18.25
06 30 72 20.75
07 35 80 22.75
08 40 90 25.25
09 45 100 27.25
10 50 110 29.25
11 55 120 31.5
12 60 130 33.5
13 65 140 36
14 70 150 38
15 75 160 40
16 80 170 42.5
17 85 180 44.5
18 90 190 46.5
19 95 200 49.5
20 100 215 51.5
22 110 240 54.5
24 120 260 59.5
""")

TAPER_322 = table("""
03 17 40 17.25
04 20 47 19.25
05 25 52 19.25
06 30 62 21.25
07 35 72 24.25
08 40 80 24.75
09 45 85 24.75
10 50 90 24.75
11 55 100 26.75
12 60 110 29.75
13 65 120 32.75
14 70 125 33.25
15 75 130 33.25
16 80 140 35.25
17 85 150 38.5
18 90 160 42.5
19 95 170 45.5
20 100 180 49
22 110 200 56
24 120 215 61.5
""")

TAPER_323 = table("""
04 20 52 22.25
05 25 62 25.25
06 30 72 28.75
07 35 80 32.75
08 40 90 35.25
09 45 100 38.25
10 50 110 42.25
11 55 120 45.5
12 60 130 48.5
13 65 140 51
14 70 150 54
15 75 160 58
16 80 170 61.5
17 85 180 63.5
18 90 190 67.5
20 100 215 77.5
""")

TAPER_320 = table("""
04 20 42 15
05 25 47 15
06 30 55 17
07 35 62 18
08 40 68 19
09 45 75 20
10 50 80 20
11 55 90 23
12 60 95 23
13 65 100 23
14 70 110 25
15 75 115 25
16 80 125 29
17 85 130 29
18 90 140 32
19 95 145 32
20 100 150 32
21 105 160 35
22 110 170 38
24 120 180 38
26 130 200 45
28 140 210 45
30 150 225 48
""")

# Thrust: d, D, H. Series 11 and 12 are shared by the ball (511, 512) and
# cylindrical roller (811, 812) thrust bearings.
THRUST_11 = table("""
00 10 24 9
01 12 26 9
02 15 28 9
03 17 30 9
04 20 35 10
05 25 42 11
06 30 47 11
07 35 52 12
08 40 60 13
09 45 65 14
10 50 70 14
11 55 78 16
12 60 85 17
13 65 90 18
14 70 95 18
15 75 100 19
16 80 105 19
17 85 110 19
18 90 120 22
20 100 135 25
22 110 145 25
24 120 155 25
26 130 170 30
28 140 180 31
30 150 190 31
""")

THRUST_12 = table("""
00 10 26 11
01 12 28 11
02 15 32 12
03 17 35 12
04 20 40 14
05 25 47 15
06 30 52 16
07 35 62 18
08 40 68 19
09 45 73 20
10 50 78 22
11 55 90 25
12 60 95 26
13 65 100 27
14 70 105 27
15 75 110 27
16 80 115 28
17 85 125 31
18 90 135 35
20 100 150 38
22 110 160 38
24 120 170 39
26 130 190 45
28 140 200 46
30 150 215 50
""")

THRUST_13 = table("""
04 20 47 18
05 25 52 18
06 30 60 21
07 35 68 24
08 40 78 26
09 45 85 28
10 50 95 31
11 55 105 35
12 60 110 35
13 65 115 36
14 70 125 40
15 75 135 44
16 80 140 44
17 85 150 49
18 90 155 50
20 100 170 55
""")

SPH_THRUST_293 = table("""
17 85 150 39
18 90 155 39
20 100 170 42
22 110 190 48
24 120 210 54
26 130 225 58
28 140 240 60
30 150 250 60
32 160 270 67
34 170 280 67
36 180 300 73
38 190 320 78
40 200 340 85
""")

SPH_THRUST_294 = table("""
12 60 130 42
13 65 140 45
14 70 150 48
15 75 160 51
16 80 170 54
17 85 180 58
18 90 190 60
20 100 210 67
22 110 230 73
24 120 250 78
26 130 270 85
28 140 280 85
30 150 300 90
""")

# Needle roller NA49 with inner ring: d, D, C; the last column is the raceway
# (Fw) that RNA49, the same bearing without its inner ring, is bored to.
NEEDLE_49 = table("""
00 10 22 13 14
01 12 24 13 16
02 15 28 13 20
03 17 30 13 22
04 20 37 17 25
05 25 42 17 30
06 30 47 17 35
07 35 55 20 42
08 40 62 22 48
09 45 68 22 52
10 50 72 22 58
11 55 80 25 63
12 60 85 25 68
13 65 90 25 72
14 70 100 30 80
15 75 105 30 85
16 80 110 30 90
17 85 120 35 100
18 90 125 35 105
19 95 130 35 110
20 100 140 40 115
""")

# Machined needle roller bearings without inner ring, NK Fw/C: Fw, D, C.
NEEDLE_NK = table("""
10/12 10 17 12
10/16 10 17 16
12/12 12 19 12
12/16 12 19 16
14/16 14 22 16
15/16 15 23 16
16/16 16 24 16
17/16 17 25 16
18/16 18 26 16
19/16 19 27 16
20/16 20 28 16
20/20 20 28 20
22/16 22 30 16
22/20 22 30 20
24/16 24 32 16
24/20 24 32 20
25/16 25 33 16
25/20 25 33 20
26/16 26 34 16
28/20 28 37 20
29/20 29 38 20
30/20 30 40 20
30/30 30 40 30
32/20 32 42 20
35/20 35 45 20
35/30 35 45 30
37/20 37 47 20
38/20 38 48 20
40/20 40 50 20
40/30 40 50 30
42/20 42 52 20
45/20 45 55 20
50/25 50 62 25
55/25 55 68 25
60/25 60 72 25
""")

# Drawn-cup needle roller bearings, HK FwC: Fw, D, C.
NEEDLE_HK = table("""
0608 6 10 8
0810 8 12 10
1010 10 14 10
1012 10 14 12
1210 12 18 10
1212 12 18 12
1412 14 20 12
1512 15 21 12
1612 16 22 12
1712 17 23 12
1812 18 24 12
2010 20 26 10
2012 20 26 12
2016 20 26 16
2020 20 26 20
2210 22 28 10
2216 22 28 16
2512 25 32 12
2516 25 32 16
2520 25 32 20
2816 28 35 16
2820 28 35 20
3012 30 37 12
3016 30 37 16
3020 30 37 20
3516 35 42 16
3520 35 42 20
4012 40 47 12
4016 40 47 16
4020 40 47 20
4520 45 52 20
5020 50 58 20
""")


# ---------------------------------------------------------------------------
# Old GB designations. Read right to left: bore code, diameter series, type
# digit, structure digits, width series; leading zeros are dropped. Keeping
# the rule in one place is what keeps 6204-2Z -> 80204 and 61804 -> 1000804
# consistent across thousands of rows.

def old_gb(bore, diameter, kind, structure="", width=""):
    code = f"{width}{structure:0>2}{kind}{diameter}{bore}" if width else \
        f"{structure}{kind}{diameter}{bore}"
    return code.lstrip("0")


def num(x):
    """Dimensions are written as the engine would print them: 47, 15.25."""
    if x is None:
        return ""
    if float(x) == int(x):
        return str(int(x))
    return repr(float(x))


# ---------------------------------------------------------------------------

class Catalogue:
    def __init__(self):
        self.rows = []
        self.seen = set()

    def add(self, new, old, brand, model, D, d, B, btype):
        dzao = "" if brand is None else f"{brand} {model}"
        key = (new, dzao)
        if key in self.seen:
            return
        self.seen.add(key)
        self.rows.append([new, old or "", dzao, num(D), num(d), num(B), btype])


rng = random.Random(SEED)
cat = Catalogue()


def sample(pool, k):
    return rng.sample(pool, min(k, len(pool)))


# --- Deep-groove ball bearings ---------------------------------------------

DG_VARIANTS = {  # variant -> (newNO suffix, old structure digits)
    "": ("", ""),
    "Z": ("-Z", "6"),
    "2Z": ("-2Z", "8"),
    "RS": ("-RS", "16"),
    "2RS": ("-2RS", "18"),
}


def dg_model(brand, base, v, series):
    """One manufacturer's spelling of a deep-groove bearing, or None when the
    brand does not offer that form."""
    fafnir_base = None
    if series in ("62", "63"):
        fafnir_base = base[1:]            # 6204 -> 204
    elif series == "60":
        fafnir_base = "91" + base[2:]     # 6004 -> 9104
    simple = {"": "", "Z": "-Z", "2Z": "-2Z", "RS": "-RS", "2RS": "-2RS"}
    styles = {
        "SKF": {"": "", "Z": "-Z", "2Z": "-2Z", "RS": "-RS1", "2RS": "-2RS1"},
        "FAG": {"": "", "Z": "-Z", "2Z": "-2Z", "RS": "-RSR", "2RS": "-2RSR"},
        "NSK": {"": "", "Z": "Z", "2Z": "ZZ", "RS": "DU", "2RS": "DDU"},
        "NTN": {"": "", "Z": "Z", "2Z": "ZZ", "RS": "LU", "2RS": "LLU"},
        "KOYO": {"": "", "Z": "Z", "2Z": "ZZ", "RS": "-RS", "2RS": "-2RS"},
        "NACHI": {"": "", "Z": "Z", "2Z": "ZZE", "RS": "-NSE", "2RS": "-2NSE"},
        "TIMKEN": {"": "", "Z": "-Z", "2Z": "-ZZ", "RS": "-RS", "2RS": "-2RS"},
        "HRB": {"": "", "Z": "-Z", "2Z": "-2Z", "RS": "-RS", "2RS": "-2RS"},
        "LYC": {"": "", "Z": "-Z", "2Z": "-2Z", "RS": "-RS", "2RS": "-2RS"},
        "SNR": {"": "", "Z": "Z", "2Z": "ZZ", "RS": "E", "2RS": "EE"},
        "KBC": {"": "", "Z": "Z", "2Z": "ZZ", "RS": "D", "2RS": "DD"},
        "PEER": {"": "", "Z": "-Z", "2Z": "-ZZ", "RS": "-RS", "2RS": "-2RS"},
        "HCH": {"": "", "Z": "-Z", "2Z": "-ZZ", "RS": "-RS", "2RS": "-2RS"},
        "ZKL": {"": "", "Z": "-Z", "2Z": "-2Z", "RS": "-RSR", "2RS": "-2RSR"},
    }
    if brand in ("FAFNIR", "TORRINGTON FAFNIR"):
        if fafnir_base is None:
            return None
        return fafnir_base + {"": "K", "Z": "KD", "2Z": "KDD",
                              "RS": "P", "2RS": "PP"}[v]
    if brand == "MRC":
        if series not in ("62", "63"):
            return None
        return base[1:] + {"": "S", "Z": "SZ", "2Z": "SZZ",
                           "RS": "SF", "2RS": "SFF"}[v]
    if brand in ("NMB", "EZO"):
        if series != "mini" or v == "RS":
            return None
        if brand == "NMB":
            return base + {"": "", "Z": "Z", "2Z": "ZZ", "2RS": "DD"}[v]
        return base + {"": "", "Z": "Z", "2Z": "ZZ", "2RS": "-2RS"}[v]
    return base + styles.get(brand, simple)[v]


DG_CORE = ["SKF", "FAG", "NSK", "NTN", "KOYO", "ZWZ", "HRB", "LYC"]
DG_EXTRA = ["NACHI", "TIMKEN", "SNR", "RHP", "TMB", "KBC", "URB", "ZKL",
            "STEYR", "DKF", "FLT", "PEER", "HCH", "RIV", "MRC", "FAFNIR",
            "TORRINGTON FAFNIR"]

DG_SERIES = [
    # series, prefix, dimension table, old diameter digit, old width digit
    ("60", "60", SERIES_10, "1", ""),
    ("62", "62", SERIES_02, "2", ""),
    ("63", "63", SERIES_03, "3", ""),
    ("64", "64", SERIES_04, "4", ""),
    ("618", "618", SERIES_18, "8", "1"),
    ("619", "619", SERIES_19, "9", "1"),
]


def deep_groove():
    for series, prefix, rows, old_dia, old_width in DG_SERIES:
        for code, d, D, B in rows:
            base = prefix + code
            popular = (series in ("62", "63") and d <= 50) or (series == "60" and d <= 40)
            if series in ("618", "619"):
                variants = ["", "2Z", "2RS"] if d <= 100 else [""]
            elif series == "64":
                variants = ["", "2Z"] if d <= 60 else [""]
            elif popular:
                variants = list(DG_VARIANTS)
            else:
                variants = ["", "2Z", "2RS"] if d <= 100 else ["", "2Z"]
            for v in variants:
                suffix, struct = DG_VARIANTS[v]
                new = base + suffix
                old = old_gb(code, old_dia, "0", struct, old_width)
                if popular:
                    brands = DG_CORE[:4] + sample(DG_CORE[4:] + DG_EXTRA, rng.randint(1, 3))
                elif d <= 100:
                    brands = ["SKF"] + sample(DG_CORE[1:] + DG_EXTRA, rng.randint(0, 2))
                else:
                    brands = [rng.choice(["SKF", "FAG"])] + sample(
                        ["NSK", "NTN", "ZWZ", "HRB", "LYC"], rng.randint(0, 1))
                if base == "6204" or base == "6205":
                    # The bearings everyone looks up first get every big name.
                    brands = DG_CORE + ["NACHI", "TIMKEN", "SNR", "FAFNIR",
                                        "TORRINGTON FAFNIR", "MRC", "KBC", "TMB"]
                for brand in brands:
                    model = dg_model(brand, base, v, series)
                    if model is not None:
                        cat.add(new, old, brand, model, D, d, B, T_DEEP)

    # Clearance group C3 is ordered under its own designation; no old
    # domestic code for it is certain enough to print.
    c3_style = {
        "SKF": {"": "/C3", "2Z": "-2Z/C3", "2RS": "-2RSH/C3"},
        "FAG": {"": "-C3", "2Z": "-2Z-C3", "2RS": "-2RSR-C3"},
        "NSK": {"": "C3", "2Z": "ZZC3", "2RS": "DDUC3"},
        "NTN": {"": "C3", "2Z": "ZZC3", "2RS": "LLUC3"},
        "KOYO": {"": "C3", "2Z": "ZZC3", "2RS": "-2RSC3"},
        "ZWZ": {"": "/C3", "2Z": "-2Z/C3", "2RS": "-2RS/C3"},
        "HRB": {"": "/C3", "2Z": "-2Z/C3", "2RS": "-2RS/C3"},
    }
    for prefix, rows in (("62", SERIES_02), ("63", SERIES_03)):
        for code, d, D, B in rows:
            if d > 40:
                continue
            base = prefix + code
            for v in ("", "2Z", "2RS"):
                new = base + DG_VARIANTS[v][0] + "/C3"
                brands = ["SKF"] + sample(list(c3_style)[1:], rng.randint(1, 3))
                for brand in brands:
                    cat.add(new, None, brand, base + c3_style[brand][v], D, d, B, T_DEEP)

    for code, d, D, B in MINIATURE:
        for v in ("", "Z", "2Z", "2RS"):
            new = code + DG_VARIANTS[v][0]
            brands = ["NMB"] + sample(["SKF", "NSK", "EZO", "FAG", "NTN", "KOYO", "ZWZ"], 2)
            for brand in brands:
                model = dg_model(brand, code, v, "mini")
                if model is not None:
                    cat.add(new, None, brand, model, D, d, B, T_DEEP)

    # Rows keyed in by hand elsewhere keep their lower case, and a few
    # unbranded entries have no brand model at all.
    for new, brand, model in (
            ("6204-2RS", "UBC", "6204-2rs"), ("6205-2RS", "UBC", "6205-2rs"),
            ("6206-2RS", "UBC", "6206-2rs"), ("6204-2Z", "UBC", "6204-zz"),
            ("6305-2RS", "WTW", "6305-2rs"), ("6203-2RS", "TWB", "6203-2rs"),
            ("6204", None, None), ("6205", None, None), ("6305", None, None)):
        base = new.split("-")[0]
        series = {"62": SERIES_02, "63": SERIES_03}[base[:2]]
        code, d, D, B = next(r for r in series if r[0] == base[2:])
        v = {"": "", "-2RS": "2RS", "-2Z": "2Z"}[new[len(base):]]
        old = old_gb(code, base[1], "0", DG_VARIANTS[v][1])
        cat.add(new, old, brand, model, D, d, B, T_DEEP)


# --- Self-aligning ball bearings -------------------------------------------

def self_aligning():
    series_list = [("12", SERIES_02, "2"), ("13", SERIES_03, "3"),
                   ("22", SERIES_22, "5"), ("23", SERIES_23, "6")]
    for prefix, rows, old_dia in series_list:
        for code, d, D, B in rows:
            if d > 80:
                continue
            base = prefix + code
            for tapered in (False, True):
                if tapered and d < 20:
                    continue
                new = base + ("K" if tapered else "")
                old = old_gb(code, old_dia, "1", "11" if tapered else "")
                skf = base + (("EKTN9" if tapered else "ETN9") if d <= 75
                              else ("KM" if tapered else "M"))
                fag = base + ("-K-TVH" if tapered else "-TVH") if d <= 75 \
                    else base + ("-K-M" if tapered else "-M")
                models = {"SKF": skf, "FAG": fag, "NSK": new, "NTN": new,
                          "KOYO": new, "ZWZ": new, "HRB": new, "LYC": new,
                          "NACHI": new, "TMB": new, "URB": new}
                brands = ["SKF", "FAG"]
                brands += sample(["NSK", "ZWZ", "HRB", "NTN", "KOYO", "LYC", "NACHI", "TMB", "URB"],
                                 rng.randint(1, 3) if d <= 60 else rng.randint(0, 1))
                for brand in brands:
                    cat.add(new, old, brand, models[brand], D, d, B, T_SELF)


# --- Cylindrical roller bearings -------------------------------------------

def cylindrical():
    structure = {"N": "", "NU": "3", "NJ": "4", "NUP": "9"}
    series_list = [("2", SERIES_02, "2", ("N", "NU", "NJ", "NUP")),
                   ("3", SERIES_03, "3", ("N", "NU", "NJ", "NUP")),
                   ("22", SERIES_22, "5", ("NU", "NJ")),
                   ("23", SERIES_23, "6", ("NU", "NJ"))]
    for digits, rows, old_dia, kinds in series_list:
        for code, d, D, B in rows:
            if d < 20 or d > 150 or (digits == "23" and (d < 25 or d > 100)):
                continue
            for kind in kinds:
                if kind != "NU" and d > 80:
                    continue
                base = kind + digits + code
                new = base + "E"
                old = old_gb(code, old_dia, "2", structure[kind]) + "E"
                small = d <= 60
                models = {
                    "SKF": base + ("ECP" if small else "ECM"),
                    "FAG": base + ("-E-TVP2" if small else "-E-M1"),
                    "NSK": base + ("ET" if small else "EM"),
                    "NTN": base + "ET2",
                    "KOYO": base + "R",
                    "NACHI": base + "EG",
                    "SNR": base + "EG15",
                    "TIMKEN": base + "EMA",
                    "ZKL": base + "ETNG",
                    "ZWZ": base + ("E" if small else "EM"),
                    "HRB": base + "E",
                    "LYC": base + "EM",
                    "TMB": base + "E",
                    "URB": base + "E",
                }
                if kind == "NU":
                    brands = ["SKF", "FAG", "ZWZ"] + sample(
                        ["NSK", "HRB", "NTN", "KOYO", "NACHI", "SNR", "TIMKEN", "ZKL", "LYC",
                         "TMB", "URB"], rng.randint(1, 3) if small else rng.randint(0, 1))
                else:
                    brands = [rng.choice(["SKF", "FAG"]), "ZWZ"] + sample(
                        ["NSK", "NTN", "KOYO", "HRB", "LYC", "NACHI"], rng.randint(0, 1))
                for brand in brands:
                    cat.add(new, old, brand, models[brand], D, d, B, T_CYL)


# --- Spherical roller bearings ---------------------------------------------

SPH_STYLE = {  # brand -> (plain, CA/W33, CAK/W33) suffixes
    "SKF": ("E", "CC/W33", "CCK/W33"),
    "FAG": ("-E1", "-E1-XL", "-E1-XL-K"),
    "NSK": ("EAE4", "CAME4", "CAMKE4"),
    "NTN": ("EMD1", "CAME4", "CAMKE4"),
    "KOYO": ("RHR", "RHA", "RHAK"),
    "NACHI": ("EX", "EXW33", "EXKW33"),
    "TIMKEN": ("EJ", "EJW33", "KEJW33"),
    "TORRINGTON": (None, "W33", "KW33"),
    "ZWZ": ("", "CA/W33", "CAK/W33"),
    "HRB": ("", "CA/W33", "CAK/W33"),
    "LYC": ("", "CA/W33", "CAK/W33"),
    "TMB": ("", "CA/W33", "CAK/W33"),
    "URB": ("", "CAW33", "CAKW33"),
}


def spherical():
    for prefix, rows, old_dia in (("222", SERIES_22, "5"), ("223", SERIES_23, "6"),
                                  ("230", SERIES_230, None), ("231", SERIES_231, None),
                                  ("232", SERIES_232, None)):
        for code, d, D, B in rows:
            if prefix == "222" and d < 25:
                continue
            if prefix == "223" and d < 40:
                continue
            base = prefix + code
            variants = [(0, "", ""), (1, "CA/W33", "5"), (2, "CAK/W33", "15")]
            if old_dia is None:
                variants = variants[1:]
            if d > 120:
                variants = [v for v in variants if v[0] == 1]
            for idx, suffix, struct in variants:
                new = base + suffix
                old = old_gb(code, old_dia, "3", struct) if old_dia else None
                brands = ["SKF", "ZWZ"] + sample(
                    ["FAG", "NSK", "NTN", "KOYO", "NACHI", "TIMKEN", "TORRINGTON", "HRB",
                     "LYC", "TMB", "URB"], rng.randint(1, 3) if d <= 120 else rng.randint(0, 1))
                if base == "22210":
                    brands = list(SPH_STYLE)
                for brand in brands:
                    style = SPH_STYLE[brand][idx]
                    if brand == "SKF" and prefix in ("222", "223") and d <= 100:
                        # Small SKF sizes come only in the E design, which
                        # already has the lubrication groove and holes.
                        style = ("E", None, "EK")[idx]
                    if style is not None:
                        cat.add(new, old, brand, base + style, D, d, B, T_SPH)


# --- Needle roller bearings ------------------------------------------------

def needle():
    for code, d, D, C, fw in NEEDLE_49:
        new = "NA49" + code
        old = old_gb(code, "9", "4", "54", "4")
        models = {"INA": new + "-XL", "SKF": new, "IKO": new, "NSK": new, "KOYO": new,
                  "NTN": new, "ZWZ": new, "HRB": new, "LYC": new}
        for brand in ["INA", "SKF", "IKO"] + sample(["NSK", "KOYO", "NTN", "ZWZ", "HRB", "LYC"], 2):
            cat.add(new, old, brand, models[brand], D, d, C, T_NEEDLE)
        # Without the inner ring the shaft is the raceway, so the bore is Fw.
        if not 20 <= d <= 60:
            continue
        new = "RNA49" + code
        for brand in ["INA", "IKO"] + sample(["SKF", "NSK", "KOYO", "ZWZ"], 1):
            cat.add(new, None, brand, new + ("-XL" if brand == "INA" else ""),
                    D, fw, C, T_NEEDLE)

    for code, fw, D, C in NEEDLE_NK:
        new = "NK" + code
        iko = "TAF%d%d%d" % (fw, D, C)
        models = {"INA": new, "SKF": new, "IKO": iko, "KOYO": new, "TORR": new,
                  "ZWZ": new, "HRB": new}
        for brand in ["INA", "IKO"] + sample(["SKF", "KOYO", "TORR", "ZWZ", "HRB"], 2):
            cat.add(new, None, brand, models[brand], D, fw, C, T_NEEDLE)

    for code, fw, D, C in NEEDLE_HK:
        new = "HK" + code
        models = {"INA": new, "SKF": new, "IKO": "TLA" + code + "Z", "NSK": "FJ-" + code,
                  "KOYO": new, "TORRINGTON": new, "TORR": new, "ZWZ": new, "HRB": new}
        brands = ["INA", "SKF", "IKO"] + sample(["NSK", "KOYO", "TORRINGTON", "TORR", "ZWZ", "HRB"], 2)
        if code in ("2520", "2016", "3520"):
            brands += ["TORRINGTON", "TORR"]
        for brand in brands:
            cat.add(new, None, brand, models[brand], D, fw, C, T_NEEDLE)


# --- Angular-contact ball bearings -----------------------------------------

ANG_STYLE = {  # brand -> {contact angle: (prefix, suffix)}
    "SKF": {"B": ("", "BECBP"), "C": ("", "CD/P4A"), "AC": ("", "ACD/P4A")},
    "FAG": {"B": ("", "-B-TVP"), "C": ("B", "-C-T-P4S"), "AC": ("B", "-E-T-P4S")},
    "NSK": {"B": ("", "BW"), "C": ("", "CTYNSULP4"), "AC": ("", "A5TYNSULP4")},
    "NTN": {"B": ("", "B"), "C": ("", "C"), "AC": ("", "AD")},
    "KOYO": {"B": ("", "B"), "C": ("", "C"), "AC": ("", "AC")},
    "NACHI": {"B": ("", "BM"), "C": ("", "C"), "AC": ("", "AC")},
    "ZWZ": {"B": ("", "B"), "C": ("", "C"), "AC": ("", "AC")},
    "HRB": {"B": ("", "B"), "C": ("", "C"), "AC": ("", "AC")},
    "LYC": {"B": ("", "B"), "C": ("", "C"), "AC": ("", "AC")},
    "TMB": {"B": ("", "B"), "C": ("", "C"), "AC": ("", "AC")},
}


def angular():
    structure = {"C": "3", "AC": "4", "B": "6"}
    for prefix, rows, old_dia in (("72", SERIES_02, "2"), ("73", SERIES_03, "3")):
        for code, d, D, B in rows:
            if d > 100:
                continue
            base = prefix + code
            for angle in ("B", "C", "AC"):
                new = base + angle
                old = old_gb(code, old_dia, "6", structure[angle])
                brands = ["SKF", "ZWZ"] + sample(
                    ["FAG", "NSK", "NTN", "KOYO", "NACHI", "HRB", "LYC", "TMB"],
                    rng.randint(1, 3) if d <= 60 else rng.randint(0, 1))
                if base == "7204":
                    brands = list(ANG_STYLE)
                for brand in brands:
                    # The 15 and 25 degree bearings from these two are spindle
                    # (super-precision) ranges, which stop at the 72 series.
                    if brand in ("SKF", "FAG") and angle != "B" and prefix == "73":
                        continue
                    pre, suf = ANG_STYLE[brand][angle]
                    cat.add(new, old, brand, pre + base + suf, D, d, B, T_ANG)


# --- Tapered roller bearings -----------------------------------------------

TAPER_STYLE = {  # brand -> (prefix, suffix), 320 series gets an X where the brand writes one
    "TIMKEN": ("", ""),
    "SKF": ("", "J2/Q"),
    "FAG": ("", "-A"),
    "NSK": ("HR", "J"),
    "NTN": ("4T-", ""),
    "KOYO": ("", "JR"),
    "NACHI": ("E", "J"),
    "SNR": ("", "A"),
    "ZWZ": ("", ""),
    "HRB": ("", ""),
    "LYC": ("", ""),
    "TMB": ("", ""),
    "ZKL": ("", "A"),
    "URB": ("", ""),
}


def tapered():
    for prefix, rows, old_of in (
            ("302", TAPER_302, lambda c: old_gb(c, "2", "7")),
            ("303", TAPER_303, lambda c: old_gb(c, "3", "7")),
            ("322", TAPER_322, lambda c: old_gb(c, "5", "7")),
            ("323", TAPER_323, lambda c: old_gb(c, "6", "7")),
            ("320", TAPER_320, lambda c: old_gb(c, "1", "7", "0", "2"))):
        for code, d, D, T in rows:
            base = new = prefix + code
            brands = ["TIMKEN", "SKF", "ZWZ"] + sample(
                ["FAG", "NSK", "NTN", "KOYO", "NACHI", "SNR", "HRB", "LYC", "TMB", "ZKL", "URB"],
                rng.randint(1, 3) if d <= 80 else rng.randint(0, 1))
            if base in ("30204", "32204", "30205"):
                brands = list(TAPER_STYLE)
            for brand in brands:
                pre, suf = TAPER_STYLE[brand]
                x = "X" if prefix == "320" and brand in ("SKF", "NSK", "NTN") else ""
                if prefix == "320" and brand == "FAG":
                    model = base + "-X-XL"
                elif prefix == "320" and brand == "SKF":
                    model = base + "X/Q"
                else:
                    model = pre + base + x + suf
                cat.add(new, old_of(code), brand, model, D, d, T, T_TAPER)


# --- Thrust bearings -------------------------------------------------------

def thrust():
    for prefix, rows, old_dia in (("511", THRUST_11, "1"), ("512", THRUST_12, "2"),
                                  ("513", THRUST_13, "3")):
        for code, d, D, H in rows:
            new = prefix + code
            old = old_gb(code, old_dia, "8")
            brands = ["SKF", "ZWZ"] + sample(
                ["FAG", "HRB", "NSK", "NTN", "KOYO", "NACHI", "LYC", "TMB", "ZKL", "URB", "TIMKEN"],
                rng.randint(1, 3) if d <= 80 else rng.randint(0, 1))
            for brand in brands:
                cat.add(new, old, brand, new, D, d, H, T_THRUST_BALL)

    # Cylindrical roller thrust bearings share the thrust-ball dimension
    # series; no old code is printed because the cross references disagree.
    for prefix, rows in (("811", THRUST_11), ("812", THRUST_12)):
        for code, d, D, H in rows:
            if d < 15 or d > 100:
                continue
            new = prefix + code
            models = {"SKF": new + "TN", "INA": new + "-TV", "FAG": new + "-TV",
                      "NTN": new + "T2", "ZWZ": new, "HRB": new, "LYC": new}
            brands = ["SKF", "INA", "ZWZ"] + sample(["FAG", "NTN", "HRB", "LYC"], rng.randint(0, 2))
            for brand in brands:
                cat.add(new, None, brand, models[brand], D, d, H, T_THRUST_CYL)

    for prefix, rows in (("293", SPH_THRUST_293), ("294", SPH_THRUST_294)):
        for code, d, D, H in rows:
            new = prefix + code
            old = "9039" + prefix[2] + code
            models = {"SKF": new + "E", "FAG": new + "-E1", "NSK": new + "E",
                      "TIMKEN": new + "EJ", "ZWZ": new, "HRB": new, "LYC": new}
            brands = ["SKF", "FAG", "ZWZ"] + sample(["NSK", "TIMKEN", "HRB", "LYC"], rng.randint(0, 2))
            for brand in brands:
                cat.add(new, old, brand, models[brand], D, d, H, T_THRUST_ROLLER)


# --- The smaller families: a handful of rows each ---------------------------

def smaller_families():
    # Thrust angular-contact (60 degree) bearings for screw drives, in the
    # 02 and 03 boundary dimensions.
    for prefix, rows, skf in (("76020", SERIES_02, "BSA2"), ("76030", SERIES_03, "BSA3")):
        for code, d, D, B in rows:
            if not 15 <= d <= 50 or (prefix == "76030" and d < 20):
                continue
            new = prefix + "%02d" % d
            cat.add(new, None, "FAG", new + "-TVP", D, d, B, T_THRUST_ANG)
            cat.add(new, None, "SKF", skf + code + "CG", D, d, B, T_THRUST_ANG)

    # Ball-screw support bearings, width 15 (20 for the heavy ones).
    for d, D, B in ((15, 47, 15), (17, 47, 15), (20, 47, 15), (25, 62, 15),
                    (30, 62, 15), (35, 72, 15), (40, 72, 15), (40, 90, 20),
                    (45, 75, 15), (45, 100, 20), (50, 100, 20)):
        new = "%dTAC%dB" % (d, D)
        cat.add(new, None, "NSK", new + "SUC10PN7B", D, d, B, T_BALLSCREW_SUPPORT)
        if B == 15 and d >= 20:
            cat.add(new, None, "SKF", "BSD%d%dC" % (d, D), D, d, B, T_BALLSCREW_SUPPORT)
            cat.add(new, None, "FAG", "BSB%03d%03d-T" % (d, D), D, d, B, T_BALLSCREW_SUPPORT)

    # Thrust tapered roller bearings: inch sizes whose boundary dimensions are
    # not carried here, so they are left Null.
    for new in ("T101", "T119", "T127", "T163"):
        cat.add(new, None, "TIMKEN", new, None, None, None, T_THRUST_TAPER)
    cat.add("T101", None, "TORR", "T101", None, None, None, T_THRUST_TAPER)
    cat.add("T119", None, None, None, None, None, None, T_THRUST_TAPER)

    # Spherical plain bearings, GE..ES: d, D, B (inner ring width).
    for name, d, D, B in (("GE6E", 6, 14, 6), ("GE8E", 8, 16, 8), ("GE10E", 10, 19, 9),
                          ("GE12E", 12, 22, 10), ("GE15ES", 15, 26, 12),
                          ("GE17ES", 17, 30, 14), ("GE20ES", 20, 35, 16),
                          ("GE25ES", 25, 42, 20), ("GE30ES", 30, 47, 22),
                          ("GE35ES", 35, 55, 25), ("GE40ES", 40, 62, 28),
                          ("GE45ES", 45, 68, 32), ("GE50ES", 50, 75, 35),
                          ("GE60ES", 60, 90, 44), ("GE70ES", 70, 105, 49),
                          ("GE80ES", 80, 120, 55)):
        cat.add(name, None, "SKF", name, D, d, B, T_PLAIN)
        cat.add(name, None, "INA", "GE%d-DO" % d, D, d, B, T_PLAIN)
        cat.add(name, None, "IKO", "GE%dE" % d, D, d, B, T_PLAIN)
        if d >= 15:
            cat.add(name, None, "HRB", name, D, d, B, T_PLAIN)

    # Linear ball bushings, LM..UU: shaft, D, length.
    for d, D, L in ((6, 12, 19), (8, 15, 24), (10, 19, 29), (12, 21, 30), (13, 23, 32),
                    (16, 28, 37), (20, 32, 42), (25, 40, 59), (30, 45, 64),
                    (35, 52, 70), (40, 60, 80), (50, 80, 100)):
        new = "LM%dUU" % d
        for brand in ("THK", "SAMICK"):
            cat.add(new, None, brand, new, D, d, L, T_LINEAR)

    # Insert bearings with set screws: d, D, B (inner ring width).
    for name, d, D, B in (("UC201", 12, 40, 27.4), ("UC202", 15, 40, 27.4),
                          ("UC203", 17, 40, 27.4), ("UC204", 20, 47, 31),
                          ("UC205", 25, 52, 34.1), ("UC206", 30, 62, 38.1),
                          ("UC207", 35, 72, 42.9), ("UC208", 40, 80, 49.2),
                          ("UC209", 45, 85, 49.2), ("UC210", 50, 90, 51.6),
                          ("UC211", 55, 100, 55.6), ("UC212", 60, 110, 65.1),
                          ("UC305", 25, 62, 38), ("UC306", 30, 72, 43),
                          ("UC307", 35, 80, 48), ("UC308", 40, 90, 52),
                          ("UC309", 45, 100, 57), ("UC310", 50, 110, 61)):
        models = {"FYH": name, "ASAHI": name, "NTN": name + "D1", "NSK": name + "D1",
                  "KOYO": name, "SNR": name, "PEER": name, "ZWZ": name}
        for brand in ["FYH", "ASAHI", "NTN"] + sample(["NSK", "KOYO", "SNR", "PEER", "ZWZ"], 2):
            cat.add(name, None, brand, models[brand], D, d, B, T_INSERT)

    # Ball screws: only the nominal screw diameter is certain.
    for d, lead in ((16, 5), (16, 10), (20, 5), (25, 5), (25, 10), (32, 5), (32, 10)):
        new = "SFU%02d%02d" % (d, lead)
        cat.add(new, None, None, None, None, d, None, T_SCREW)
    cat.add("SFU1605", None, "THK", "BNF1605-5", None, 16, None, T_SCREW)

    # Full-complement cylindrical roller bearings in the 22 dimensions.
    for code, d, D, B in SERIES_22:
        if not 20 <= d <= 60:
            continue
        new = "NCF22" + code + "V"
        cat.add(new, None, "SKF", "NCF22" + code + "ECJB", D, d, B, T_FULL)
        cat.add(new, None, "INA", "SL1822" + code, D, d, B, T_FULL)
        if d <= 40:
            cat.add(new, None, "ZWZ", new, D, d, B, T_FULL)

    # Stud-type track rollers: roller D, stud d, roller width C.
    for D, d, C, iko in ((16, 6, 11, "CF6"), (19, 8, 11, "CF8"), (22, 10, 12, "CF10"),
                         (26, 10, 12, "CF10-1"), (30, 12, 14, "CF12"),
                         (32, 12, 14, "CF12-1"), (35, 16, 18, "CF16"),
                         (40, 18, 20, "CF18"), (47, 20, 24, "CF20-1"),
                         (52, 20, 24, "CF20"), (62, 24, 29, "CF24"),
                         (72, 24, 29, "CF24-1"), (80, 30, 35, "CF30"),
                         (90, 30, 35, "CF30-1")):
        new = "KR%d" % D
        cat.add(new, None, "INA", new + "-PP", D, d, C, T_TRACK)
        cat.add(new, None, "SKF", new + "PPA", D, d, C, T_TRACK)
        cat.add(new, None, "IKO", iko, D, d, C, T_TRACK)
        cat.add(new, None, "THK", iko, D, d, C, T_TRACK)

    # High-temperature deep-groove bearings keep the 02/03 dimensions.
    for base, suffix in (("6204", "-2Z/VA208"), ("6205", "-2Z/VA208"), ("6206", "/VA201"),
                         ("6305", "/VA201"), ("6208", "-2Z/VA228")):
        series = SERIES_02 if base[1] == "2" else SERIES_03
        code, d, D, B = next(r for r in series if r[0] == base[2:])
        cat.add(base + suffix, None, "SKF", base + suffix, D, d, B, T_HIGH_TEMP)
    cat.add("6204/HT200", None, "ZWZ", "6204/HT200", 47, 20, 14, T_HIGH_TEMP)
    cat.add("6204/HT200", None, None, None, 47, 20, 14, T_HIGH_TEMP)

    # Turbocharger bearings are made to drawing; dimensions unknown here.
    for new, brand, model in (("ZYQ-1", None, None), ("ZYQ-2", None, None),
                              ("ZYQ-3", "ZWZ", "ZYQ-3")):
        cat.add(new, None, brand, model, None, None, None, T_TURBO)

    # Combined needle bearings: NKIA59 (angular ball) and NKX (thrust ball);
    # the bore given is the needle raceway for NKX.
    for code, d, D, B in (("04", 20, 37, 23), ("05", 25, 42, 23), ("06", 30, 47, 23),
                          ("07", 35, 55, 27), ("08", 40, 62, 30), ("09", 45, 68, 30),
                          ("10", 50, 72, 30)):
        new = "NKIA59" + code
        cat.add(new, None, "INA", new, D, d, B, T_COMBINED)
        cat.add(new, None, "IKO", "NATA59" + code, D, d, B, T_COMBINED)
    for fw, D, C in ((20, 30, 30), (25, 37, 30), (30, 42, 30)):
        cat.add("NKX%d" % fw, None, "INA", "NKX%d" % fw, D, fw, C, T_COMBINED)

    # Slewing rings: boundary dimensions depend on the gear and mounting
    # variant, so only the designations are listed.
    for new in ("010.20.500", "010.25.630", "011.30.800", "013.40.1000"):
        cat.add(new, None, None, None, None, None, None, T_SLEWING)
    cat.add("010.20.500", None, "ZWZ", "010.20.500", None, None, None, T_SLEWING)

    # Water-pump shaft bearings: shaft and outer diameter; overall length
    # varies with the pump and is left Null.
    for new in ("WB1630083", "WB1630090", "WR1630098", "WR1938112", "WB2238125"):
        shaft, outer = int(new[2:4]), int(new[4:6])
        cat.add(new, None, None, None, outer, shaft, None, T_WATER_PUMP)
        cat.add(new, None, "HRB", new, outer, shaft, None, T_WATER_PUMP)

    # Spiral roller bearings survive only under their old domestic numbers;
    # the bore follows from the bore code, the rest is not certain.
    for new in ("5206", "5208", "5210", "5306", "5308"):
        cat.add(new, new, None, None, None, int(new[2:]) * 5, None, T_SPIRAL)
    cat.add("5208", "5208", "HRB", "5208", None, 40, None, T_SPIRAL)

    # Rows whose type was never recorded.
    for new, brand, model in (("F-234405", "FAG", "F-234405.01"),
                              ("B17-99D", "NSK", "B17-99DDUC3"),
                              ("DAC3564A", "KOYO", "DAC3564A-2RS"),
                              ("F-234405", None, None)):
        cat.add(new, None, brand, model, None, None, None, T_UNKNOWN)


# ---------------------------------------------------------------------------

def check_lists():
    """Refuse to write a catalogue whose vocabulary differs from the boxes'."""
    header = os.path.join(HERE, os.pardir, "search", "catalogue.h")
    if not os.path.exists(header):
        return
    text = open(header, encoding="utf-8").read()

    def literals(name):
        body = re.search(name + r"\{(.*?)\};", text, re.S).group(1)
        return re.findall(r'"((?:[^"\\]|\\.)*)"', body)

    assert literals("kBrands") == BRANDS, "brand list differs from search/catalogue.h"
    assert literals("kTypes") == TYPES, "type list differs from search/catalogue.h"


NUMBER = re.compile(r"^(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$")


def self_check(rows):
    brands_used = Counter()
    for row in rows:
        new, old, dzao, wjin, njin, gdu, btype = row
        assert new and new == new.strip(), row
        assert btype in TYPES, row
        for value in (wjin, njin, gdu):
            assert value == "" or NUMBER.match(value), row
        if wjin and njin:
            assert float(njin) < float(wjin), row
        if dzao:
            brand = max((b for b in BRANDS if dzao.startswith(b + " ")), key=len, default=None)
            assert brand is not None, row
            assert dzao[len(brand) + 1:] and not dzao[len(brand) + 1:].startswith(" "), row
            brands_used[brand] += 1
        assert all(not re.search(r"[\u4e00-\u9fff]", f) for f in row[:6]), row
    keys = [(r[0], r[2]) for r in rows]
    assert len(keys) == len(set(keys)), "a model appears twice for one brand"
    types_used = {r[6] for r in rows}
    assert types_used == set(TYPES), set(TYPES) - types_used
    assert 3000 <= len(rows) <= 6000, len(rows)
    assert len(brands_used) >= 25, len(brands_used)
    assert any(r[0] == "6204" and r[3] == "47" and r[2].startswith("SKF ") for r in rows)
    return brands_used


def main():
    # An output path other than bearings.csv lets the test compare a fresh run with the
    # committed file.
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    check_lists()
    deep_groove()
    self_aligning()
    cylindrical()
    spherical()
    needle()
    angular()
    tapered()
    thrust()
    smaller_families()

    brands_used = self_check(cat.rows)

    buf = io.StringIO()
    writer = csv.writer(buf, lineterminator="\n")
    writer.writerow(HEADER)
    writer.writerows(cat.rows)
    with open(out, "w", encoding="utf-8", newline="") as f:
        f.write(buf.getvalue())

    # Read the file back the way any consumer would, to catch quoting slips.
    with open(out, encoding="utf-8", newline="") as f:
        back = list(csv.reader(f))
    assert back[0] == HEADER and back[1:] == cat.rows

    per_type = Counter(r[6] for r in cat.rows)
    print("%d rows, %d brands -> %s" % (len(cat.rows), len(brands_used), out))
    for label in TYPES:
        print("%6d  %r" % (per_type[label], label))
    return 0


if __name__ == "__main__":
    sys.exit(main())
