# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Drawing kit for Vorsani's pictures: small functions that return SVG fragments.

Every picture shares this palette and these figures, so the whole program keeps one
warm, outlined, storybook look. Coordinates are in the picture's own 1x pixels; the
renderer scales to twice that for sharp high-density screens.
"""
import math

# --- palette -------------------------------------------------------------------------
OUT = '#4a2c1a'        # the brown outline every shape wears
SKY1, SKY2 = '#86c9ec', '#dff2fa'
SUN, SUN2 = '#ffd54a', '#ffe99a'
HILL_FAR, HILL, HILL_NEAR = '#bcd68e', '#9cc35a', '#7fae47'
CYP, CYP_D = '#3f7a3a', '#2e5c2c'
MARBLE, MARBLE_SH = '#f8f1e2', '#dccdb0'
STONE, STONE_SH, STONE_D = '#edcb92', '#cfa668', '#a97a45'
ARCH = '#8a4f2e'
TERRA, TERRA_D = '#dc6a3f', '#b24e2c'
RED, RED_D = '#cc3328', '#992219'
GOLD, GOLD_D = '#f5c542', '#c9912a'
STEEL, STEEL_D = '#cfd8e0', '#8f9eab'
SKIN, SKIN_D, CHEEK = '#f6c9a0', '#dea27a', '#f29b8a'
WOOD, WOOD_D = '#a8693a', '#7c4a26'
WAX = '#5b4630'
PAVE, PAVE_D = '#ead6ab', '#cdb283'
SEA, SEA_D = '#3f93cc', '#2d74a8'
CREAM = '#fff5dc'
BLUE, BLUE_D = '#3f6fb5', '#2b4f86'
GREEN = '#5aa64a'
PURPLE = '#7d4290'
WHITE = '#ffffff'


def f(v):
    """Short number text for SVG."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ('%.2f' % v).rstrip('0').rstrip('.')


def pts(points):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)


def svg_doc(w, h, body, defs=''):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n') % (w, h, w, h, defs, body)


def style(fill=None, stroke=OUT, sw=2.0, extra=''):
    s = '' if 'fill=' in extra else 'fill="%s"' % (fill or 'none')
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    return (s + ((' ' + extra) if extra else '')).strip()


def rect(x, y, w, h, fill, stroke=OUT, sw=2.0, rx=0, extra=''):
    r = (' rx="%s"' % f(rx)) if rx else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (f(x), f(y), f(w), f(h), r, style(fill, stroke, sw, extra))


def circle(cx, cy, r, fill, stroke=OUT, sw=2.0, extra=''):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), style(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=2.0, extra=''):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), style(fill, stroke, sw, extra))


def poly(points, fill, stroke=OUT, sw=2.0, extra=''):
    return '<polygon points="%s" %s/>' % (pts(points), style(fill, stroke, sw, extra))


def line(points, stroke=OUT, sw=2.0, extra=''):
    return '<polyline points="%s" %s/>' % (pts(points), style(None, stroke, sw, extra))


def path(d, fill, stroke=OUT, sw=2.0, extra=''):
    return '<path d="%s" %s/>' % (d, style(fill, stroke, sw, extra))


def group(body, transform='', extra=''):
    t = (' transform="%s"' % transform) if transform else ''
    e = (' ' + extra) if extra else ''
    return '<g%s%s>%s</g>' % (t, e, body)


def place(body, x, y, s=1.0, flip=False):
    """Put a figure drawn around its own origin at (x, y), scaled by s."""
    sx = -s if flip else s
    return group(body, 'translate(%s %s) scale(%s %s)' % (f(x), f(y), f(sx), f(s)))


def arcpts(cx, cy, rx, ry, a0, a1, n=24):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def lingrad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, f(x1), f(y1), f(x2), f(y2), s))


def radgrad(gid, stops):
    s = ''.join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    return '<radialGradient id="%s">%s</radialGradient>' % (gid, s)


# --- a hand-made stroke alphabet -------------------------------------------------------
# Letters live in a box 10 high; each entry is (advance, strokes).
def _glyphs():
    A = arcpts
    g = {
        'A': (6.4, [[(0, 10), (3.2, 0), (6.4, 10)], [(1.2, 6.6), (5.2, 6.6)]]),
        'B': (5.8, [[(0, 0), (0, 10)], [(0, 0), (3.3, 0)] + A(3.3, 2.4, 2.3, 2.4, -90, 90, 12) + [(0, 4.8)],
                    [(0, 4.8), (3.5, 4.8)] + A(3.5, 7.4, 2.5, 2.6, -90, 90, 12) + [(0, 10)]]),
        'C': (6.2, [A(3.4, 5, 3.2, 5, -42, -318, 24)]),
        'D': (6.2, [[(0, 0), (0, 10)], [(0, 0), (1.6, 0)] + A(1.6, 5, 4.4, 5, -90, 90, 20) + [(0, 10)]]),
        'E': (5.4, [[(5.2, 0), (0, 0), (0, 10), (5.4, 10)], [(0, 4.9), (4.4, 4.9)]]),
        'G': (6.6, [A(3.4, 5, 3.2, 5, -42, -360, 24) + [(6.6, 5), (4.0, 5)]]),
        'H': (6.0, [[(0, 0), (0, 10)], [(6, 0), (6, 10)], [(0, 5), (6, 5)]]),
        'I': (1.0, [[(0.5, 0), (0.5, 10)]]),
        'J': (5.0, [[(5, 0), (5, 7)] + A(2.5, 7, 2.5, 3, 0, 180, 12)]),
        'K': (5.8, [[(0, 0), (0, 10)], [(5.6, 0), (0, 6)], [(1.8, 4.2), (5.8, 10)]]),
        'L': (5.0, [[(0, 0), (0, 10), (5, 10)]]),
        'M': (7.6, [[(0, 10), (0.6, 0), (3.8, 7.2), (7.0, 0), (7.6, 10)]]),
        'N': (6.0, [[(0, 10), (0, 0), (6, 10), (6, 0)]]),
        'O': (6.8, [A(3.4, 5, 3.4, 5, 0, 360, 32)]),
        'P': (5.6, [[(0, 10), (0, 0), (3.2, 0)] + A(3.2, 2.7, 2.4, 2.7, -90, 90, 12) + [(0, 5.4)]]),
        'Q': (6.8, [A(3.4, 5, 3.4, 5, 0, 360, 32), [(4.0, 7.4), (6.8, 10.6)]]),
        'R': (5.8, [[(0, 10), (0, 0), (3.2, 0)] + A(3.2, 2.7, 2.4, 2.7, -90, 90, 12) + [(0, 5.4)],
                    [(2.6, 5.4), (5.8, 10)]]),
        'S': (5.8, [A(2.9, 2.55, 2.7, 2.55, -25, -270, 16) + A(2.9, 7.45, 2.9, 2.55, -90, 155, 16)]),
        'T': (6.4, [[(0, 0), (6.4, 0)], [(3.2, 0), (3.2, 10)]]),
        'U': (6.0, [[(0, 0), (0, 6.6)] + A(3, 6.6, 3, 3.4, 180, 0, 14) + [(6, 0)]]),
        'V': (6.4, [[(0, 0), (3.2, 10), (6.4, 0)]]),
        'X': (6.2, [[(0, 0), (6.2, 10)], [(6.2, 0), (0, 10)]]),
        'Y': (6.2, [[(0, 0), (3.1, 5), (6.2, 0)], [(3.1, 5), (3.1, 10)]]),
        '0': (5.6, [A(2.8, 5, 2.8, 5, 0, 360, 32)]),
        '1': (3.6, [[(0, 2.2), (3, 0), (3, 10)]]),
        '2': (5.6, [A(2.8, 2.9, 2.8, 2.9, -175, 25, 14) + [(0, 10), (5.8, 10)]]),
        '3': (5.6, [A(2.7, 2.5, 2.6, 2.5, -165, 90, 14) + A(2.7, 7.4, 2.9, 2.6, -90, 160, 14)]),
        '4': (6.0, [[(4.6, 10), (4.6, 0), (0, 7), (6, 7)]]),
        '5': (5.6, [[(5.4, 0), (0.9, 0), (0.6, 4.6)] + A(2.8, 6.9, 2.9, 3.1, -135, 155, 18)]),
        '6': (5.6, [[(4.8, 0.2), (1.6, 3.2)] + A(2.8, 7, 2.8, 3, 205, 565, 28)]),
        '7': (5.6, [[(0, 0), (5.6, 0), (1.8, 10)]]),
        '8': (5.6, [A(2.8, 2.5, 2.4, 2.5, 0, 360, 24), A(2.8, 7.4, 2.8, 2.6, 0, 360, 24)]),
        '9': (5.6, [A(2.8, 3, 2.8, 3, 25, 385, 28) + [(4.0, 9.8)]]),
        '=': (5.0, [[(0, 3.6), (5, 3.6)], [(0, 6.6), (5, 6.6)]]),
        '!': (1.0, [[(0.5, 0), (0.5, 6.6)], [(0.5, 9.6), (0.5, 9.7)]]),
        '?': (5.0, [A(2.5, 2.5, 2.5, 2.5, 180, 360, 12) + A(2.5, 2.5, 2.5, 2.5, 0, 90, 6) + [(2.5, 6.6)],
                    [(2.5, 9.6), (2.5, 9.7)]]),
        '.': (1.0, [[(0.5, 9.6), (0.5, 9.7)]]),
        '-': (4.0, [[(0, 5.6), (4, 5.6)]]),
        '+': (5.0, [[(0, 5.2), (5, 5.2)], [(2.5, 2.7), (2.5, 7.7)]]),
        ' ': (3.0, []),
    }
    return g


GLYPHS = _glyphs()
GAP = 2.0


def _advance(c, serif):
    # a carved I needs room for its bars
    return GLYPHS[c][0] + GAP + (2.4 if serif and c == 'I' else 0)


def text_width(s, size, serif=False):
    k = size / 10.0
    return sum(_advance(c, serif) * k for c in s) - GAP * k if s else 0


def strokes_text(s, x, y, size, color, sw=None, anchor='start', serif=False):
    """Letters drawn as strokes from our own alphabet; (x, y) is the top of the line."""
    k = size / 10.0
    sw = sw if sw is not None else size * 0.16
    w = text_width(s, size, serif)
    if anchor == 'middle':
        x -= w / 2
    elif anchor == 'end':
        x -= w
    d = []
    cx = x
    for c in s:
        adv, strokes = GLYPHS[c]
        if serif and c == 'I':
            cx += 1.2 * k
        for st in strokes:
            d.append('M' + ' L'.join('%s %s' % (f(cx + px * k), f(y + py * k)) for px, py in st))
        if serif and c in 'IT':
            # little Roman bars that make an I look carved
            bx = cx + (0.5 if c == 'I' else 3.2) * k
            if c == 'I':
                d.append('M%s %s L%s %s' % (f(bx - 1.4 * k), f(y), f(bx + 1.4 * k), f(y)))
            d.append('M%s %s L%s %s' % (f(bx - 1.4 * k), f(y + 10 * k), f(bx + 1.4 * k), f(y + 10 * k)))
        cx += (_advance(c, serif) - (1.2 if serif and c == 'I' else 0)) * k
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (' '.join(d), color, f(sw)))


def outlined_text(s, x, y, size, color, edge=OUT, anchor='start', sw=None, edge_extra=None, serif=False):
    """Thick letters with a darker rim, like paint on a sign."""
    sw = sw if sw is not None else size * 0.18
    e = edge_extra if edge_extra is not None else sw * 0.9
    return (strokes_text(s, x, y, size, edge, sw + e, anchor, serif)
            + strokes_text(s, x, y, size, color, sw, anchor, serif))


# --- landscape -----------------------------------------------------------------------
def sky(w, h, gid='sky', top=SKY1, bottom=SKY2):
    return (lingrad(gid, [(0, top), (1, bottom)]),
            '<rect x="0" y="0" width="%d" height="%d" fill="url(#%s)"/>' % (w, h, gid))


def cloud(cx, cy, s=1.0, fill=WHITE, opacity=0.95):
    parts = [(0, 0, 26), (-28, 8, 18), (28, 8, 20), (-12, -14, 18), (14, -12, 20), (48, 14, 12), (-46, 14, 12)]
    body = ''.join(circle(x, y, r, fill, stroke=None) for x, y, r in parts)
    body += rect(-58, 12, 116, 16, fill, stroke=None, rx=8)
    return place(group(body, extra='opacity="%s"' % opacity), cx, cy, s)


def sun(cx, cy, r):
    rays = []
    for i in range(12):
        a = math.radians(i * 30 + 15)
        p1 = (cx + math.cos(a) * r * 1.25, cy + math.sin(a) * r * 1.25)
        p2 = (cx + math.cos(a) * r * 1.65, cy + math.sin(a) * r * 1.65)
        rays.append(line([p1, p2], SUN, r * 0.16))
    return ''.join(rays) + circle(cx, cy, r * 1.12, SUN2, stroke=None) + circle(cx, cy, r, SUN, OUT, max(1.5, r * 0.06))


def hills(w, y, amp, fill, seed=0, stroke=None, sw=2, h=None, waves=2.0):
    """A band of rolling hills from height y down to the bottom (or y + h)."""
    bottom = (y + h) if h else 2000
    p = []
    n = 48
    for i in range(n + 1):
        x = w * i / n
        yy = y - amp * (0.6 * math.sin(i / n * math.pi * waves + seed) + 0.4 * math.sin(i / n * math.pi * waves * 2.3 + seed * 1.7))
        p.append((x, yy))
    p = [(-10, p[0][1])] + p + [(w + 10, p[-1][1]), (w + 10, bottom), (-10, bottom)]
    return poly(p, fill, stroke, sw)


def cypress(x, base, h, w=None):
    w = w or h * 0.22
    d = ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' %
         (f(x), f(base - h),
          f(x + w * 0.9), f(base - h * 0.6), f(x + w * 0.8), f(base - h * 0.1), f(x), f(base),
          f(x - w * 0.8), f(base - h * 0.1), f(x - w * 0.9), f(base - h * 0.6), f(x), f(base - h)))
    return (rect(x - w * 0.08, base - h * 0.06, w * 0.16, h * 0.08, WOOD_D, stroke=None)
            + path(d, CYP, OUT, max(1.2, h * 0.012))
            + path('M%s %s Q%s %s %s %s' % (f(x - w * 0.15), f(base - h * 0.85), f(x + w * 0.35), f(base - h * 0.5),
                                             f(x - w * 0.1), f(base - h * 0.12)), None, CYP_D, max(1, h * 0.01)))


def olive_tree(x, base, s=1.0):
    b = path('M-4 0 C-3 -20 -8 -30 -2 -44 M4 0 C3 -18 8 -30 3 -44', None, WOOD_D, 5)
    b += path('M-4 0 L4 0 C3 -18 8 -30 3 -44 L-2 -44 C-8 -30 -3 -20 -4 0 Z', WOOD, OUT, 2)
    for cx, cy, r in [(0, -60, 22), (-22, -50, 16), (22, -50, 17), (-12, -74, 15), (14, -74, 15)]:
        b += circle(cx, cy, r, '#8db04f', OUT, 2)
    for cx, cy in [(-8, -62), (10, -56), (-20, -48), (16, -76), (2, -80)]:
        b += ellipse(cx, cy, 3, 2, '#5d7a32', stroke=None)
    return place(b, x, base, s)


def paving(x, y, w, h, rows=4, fill=PAVE, line_col=PAVE_D):
    body = rect(x, y, w, h, fill, stroke=None)
    rh = h / rows
    for r in range(rows):
        yy = y + r * rh
        body += line([(x, yy), (x + w, yy)], line_col, 1.5)
        bw = rh * 2.4
        off = (r % 2) * bw / 2
        xx = x - off
        while xx < x + w:
            if xx > x:
                body += line([(xx, yy), (xx, yy + rh)], line_col, 1.5)
            xx += bw
    return body


def mosaic_band(x, y, w, h, colors=(RED, GOLD, CREAM, BLUE), tile=None, outline=True):
    """A strip of square tiles with a wave of colour running along it."""
    tile = tile or h / 3.0
    rows = max(1, int(round(h / tile)))
    tile = h / rows
    cols = int(math.ceil(w / tile))
    body = ''
    for c in range(cols):
        for r in range(rows):
            k = (c + (r * 2 if rows > 1 else 0)) % (len(colors) * 2)
            col = colors[(c // 2 + r) % len(colors)] if rows > 1 else colors[c % len(colors)]
            if rows == 3:
                # a running wave: the middle row changes every tile, the edge rows stay calm
                col = colors[0] if r != 1 else colors[1 + (c % (len(colors) - 1))]
            tw = min(tile, x + w - (x + c * tile))
            body += rect(x + c * tile + 0.6, y + r * tile + 0.6, tw - 1.2, tile - 1.2, col, stroke=None)
    if outline:
        body = rect(x, y, w, h, '#6b4a34', stroke=None) + body
    return body


def meander(x, y, w, h, color=GOLD_D, bg=None):
    """A Greek-key border like the ones on Roman floors."""
    body = rect(x, y, w, h, bg, stroke=None) if bg else ''
    u = h / 5.0
    step = u * 6
    n = int(w // step) + 1
    d = []
    for i in range(n):
        x0 = x + i * step
        d.append('M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s' % (
            f(x0), f(y + 4.5 * u), f(x0 + 4 * u), f(y + 4.5 * u), f(x0 + 4 * u), f(y + 0.5 * u),
            f(x0 + 1 * u), f(y + 0.5 * u), f(x0 + 1 * u), f(y + 3 * u), f(x0 + 2.5 * u), f(y + 3 * u),
            f(x0 + 2.5 * u), f(y + 2 * u)))
        d.append('M%s %s L%s %s' % (f(x0 + 4 * u), f(y + 4.5 * u), f(x0 + 6 * u), f(y + 4.5 * u)))
    clip_id = 'mclip%d_%d' % (int(x), int(y))
    return ('<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' % (clip_id, f(x), f(y), f(w), f(h))
            + body + '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="square" clip-path="url(#%s)"/>'
            % (' '.join(d), color, f(u * 0.8), clip_id))


def laurel(cx, cy, r, color='#6f9e3c', a0=200, a1=340, s=1.0):
    """Half of a laurel wreath: leaves along an arc."""
    body = path('M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in arcpts(cx, cy, r, r, a0, a1, 20)), None, WOOD_D, 2 * s)
    n = 8
    for i in range(n):
        a = math.radians(a0 + (a1 - a0) * (i + 0.5) / n)
        px, py = cx + r * math.cos(a), cy + r * math.sin(a)
        deg = math.degrees(a) + (90 if a1 > a0 else -90)
        for side in (-1, 1):
            body += group(ellipse(0, -7 * s, 3.5 * s, 8 * s, color, OUT, 1.2 * s),
                          'translate(%s %s) rotate(%s)' % (f(px), f(py), f(deg + side * 40)))
    return body


# --- architecture --------------------------------------------------------------------
def column(x, top, bottom, w, fill=MARBLE, shade=MARBLE_SH, sw=2.0, capital=True):
    """A fluted column standing from top to bottom, centred on x."""
    caph = w * 0.45 if capital else 0
    baseh = w * 0.35
    body = rect(x - w / 2, top + caph, w, bottom - top - caph - baseh, fill, OUT, sw)
    body += rect(x + w * 0.18, top + caph, w * 0.32, bottom - top - caph - baseh, shade, stroke=None)
    for k in (-0.25, 0.0, 0.25):
        body += line([(x + k * w, top + caph + 3), (x + k * w, bottom - baseh - 3)], shade, max(1, sw * 0.6))
    body += rect(x - w / 2, top + caph, w, bottom - top - caph - baseh, None, OUT, sw)
    body += rect(x - w * 0.68, bottom - baseh, w * 1.36, baseh, fill, OUT, sw)
    if capital:
        body += rect(x - w * 0.72, top, w * 1.44, caph * 0.45, fill, OUT, sw)
        body += circle(x - w * 0.55, top + caph * 0.62, caph * 0.32, fill, OUT, sw)
        body += circle(x + w * 0.55, top + caph * 0.62, caph * 0.32, fill, OUT, sw)
        body += rect(x - w * 0.5, top + caph * 0.45, w, caph * 0.55, fill, OUT, sw)
    return body


def temple(x, base, w, h, ncols=6, fill=MARBLE, roof=TERRA, sw=2.0, statue=False):
    """Front of a temple: steps, columns, beam and a pediment with a little roof."""
    step_h = h * 0.04
    body = ''
    for i in range(3):
        body += rect(x - i * w * 0.015, base - (i + 1) * step_h, w + i * w * 0.03, step_h, fill if i % 2 == 0 else MARBLE_SH, OUT, sw)
    ctop = base - 3 * step_h - h * 0.58
    cw = w / (ncols * 1.9)
    body += rect(x + cw * 0.3, ctop, w - cw * 0.6, base - 3 * step_h - ctop, '#d8c7a4', stroke=None)
    # dark inner room between the columns
    body += rect(x + w * 0.32, ctop + h * 0.08, w * 0.36, base - 3 * step_h - ctop - h * 0.08, '#6b4430', OUT, sw)
    for i in range(ncols):
        cx = x + cw * 0.95 + i * (w - cw * 1.9) / (ncols - 1)
        body += column(cx, ctop, base - 3 * step_h, cw, fill, MARBLE_SH, sw)
    beam = h * 0.09
    body += rect(x - w * 0.01, ctop - beam, w * 1.02, beam, fill, OUT, sw)
    body += line([(x + 4, ctop - beam * 0.45), (x + w - 4, ctop - beam * 0.45)], MARBLE_SH, sw)
    ped_h = h * 0.22
    body += poly([(x - w * 0.04, ctop - beam), (x + w / 2, ctop - beam - ped_h), (x + w * 1.04, ctop - beam)], roof, OUT, sw)
    body += poly([(x + w * 0.06, ctop - beam - ped_h * 0.12), (x + w / 2, ctop - beam - ped_h * 0.78),
                  (x + w * 0.94, ctop - beam - ped_h * 0.12)], fill, OUT, sw * 0.8)
    body += circle(x + w / 2, ctop - beam - ped_h * 0.36, ped_h * 0.16, GOLD, OUT, sw * 0.8)
    if statue:
        body += place(small_statue(), x + w / 2, ctop - beam - ped_h - 1, w / 260)
    return body


def small_statue():
    return (poly([(-8, 0), (8, 0), (6, -30), (-6, -30)], GOLD, OUT, 2) + circle(0, -36, 7, GOLD, OUT, 2)
            + line([(6, -26), (14, -44)], OUT, 2))


def arch_gate(x, base, w, h, fill=MARBLE, sw=2.0, text=None, opening='#a8d6ee'):
    """A triumphal arch with one big opening and an inscription block on top."""
    attic = h * 0.22
    body = rect(x, base - h + attic, w, h - attic, fill, OUT, sw)
    ow = w * 0.42
    oh = (h - attic) * 0.72
    ox = x + (w - ow) / 2
    body += path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (
        f(ox), f(base), f(ox), f(base - oh + ow / 2), f(ow / 2), f(ow / 2), f(ox + ow), f(base - oh + ow / 2),
        f(ox + ow), f(base)), opening, OUT, sw)
    for cx in (x + w * 0.12, x + w * 0.88):
        body += column(cx, base - h + attic, base, w * 0.07, fill, MARBLE_SH, sw * 0.8)
    body += rect(x - w * 0.03, base - h, w * 1.06, attic, fill, OUT, sw)
    body += rect(x + w * 0.2, base - h + attic * 0.15, w * 0.6, attic * 0.7, MARBLE_SH, OUT, sw * 0.8)
    if text:
        body += strokes_text(text, x + w / 2, base - h + attic * 0.28, attic * 0.42, WOOD_D, anchor='middle', serif=True)
    return body


def colosseum(cx, base, rx, H, ry=None, tiers=4, ruined=True, sw=2.0):
    """The great arena, seen a little from above, with its broken upper ring on the right."""
    ry = ry if ry is not None else rx * 0.28
    body = ''
    top = base - H
    # inside: the far wall and the seats, drawn as rings getting smaller
    body += ellipse(cx, top, rx, ry, STONE_SH, OUT, sw)
    rings = [(0.95, STONE), (0.86, '#e0b77a'), (0.78, STONE), (0.70, '#e0b77a'), (0.62, '#f3e0b5')]
    for k, col in rings:
        body += ellipse(cx, top + ry * (1 - k) * 0.9 + H * (1 - k) * 0.5, rx * k, ry * k, col, OUT, sw * 0.6)
    body += ellipse(cx, top + ry * 0.34 + H * 0.19, rx * 0.55, ry * 0.52, '#f6e3a8', OUT, sw * 0.7)  # the sand
    # the outer wall: front half of the ring, from left edge to right edge
    n = 64
    ts = [(-90 + 180 * i / n) for i in range(n + 1)]
    def at(t, lift):
        r = math.radians(t)
        return (cx + rx * math.sin(r), base + ry * math.cos(r) - lift)
    tierh = H / tiers

    def wall_top(t):
        # the broken part of the ring steps down on the right
        if not ruined or t < 20:
            return H
        if t < 38:
            return H - tierh
        if t < 58:
            return H - 2 * tierh * 0.95
        return H - 2.4 * tierh
    if ruined:
        # where the outer skin has fallen, the inner ring shows its own arches
        k_in = 0.94
        def at_in(t, lift):
            r = math.radians(t)
            return (cx + rx * k_in * math.sin(r), base - H * 0.02 + ry * k_in * math.cos(r) - lift)
        its = [t for t in ts if t >= 14]
        body += poly([at_in(t, 0) for t in its] + [at_in(t, H * 0.74) for t in reversed(its)], STONE_SH, OUT, sw)
        for k in range(1, tiers - 1):
            for i in range(bays_in := 16):
                t0 = -90 + 180 * i / bays_in
                t1 = -90 + 180 * (i + 1) / bays_in
                if t0 < 14:
                    continue
                xa, ya = at_in(t0, k * tierh * 0.96)
                xb, yb = at_in(t1, k * tierh * 0.96)
                bw = abs(xb - xa)
                mx, my = (xa + xb) / 2, (ya + yb) / 2
                aw, ah = bw * 0.55, tierh * 0.62
                if bw < 3:
                    continue
                body += path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (
                    f(mx - aw / 2), f(my - tierh * 0.12), f(mx - aw / 2), f(my - ah + aw / 2), f(aw / 2), f(aw / 2),
                    f(mx + aw / 2), f(my - ah + aw / 2), f(mx + aw / 2), f(my - tierh * 0.12)), '#6e3d22', OUT, sw * 0.5)
            body += line([at_in(t, k * tierh * 0.96) for t in its], STONE_D, sw * 0.7)
    outline_pts = [at(t, 0) for t in ts] + [at(t, wall_top(t)) for t in reversed(ts)]
    body += poly(outline_pts, STONE, OUT, sw)
    # arches tier by tier
    bays = 18
    for k in range(tiers):
        for i in range(bays):
            t0 = -90 + 180 * i / bays
            t1 = -90 + 180 * (i + 1) / bays
            tm = (t0 + t1) / 2
            if (k + 1) * tierh > wall_top(tm) + 0.5:
                continue
            xa, ya = at(t0, k * tierh)
            xb, yb = at(t1, k * tierh)
            bw = abs(xb - xa)
            if bw < 3:
                continue
            mx = (xa + xb) / 2
            my = (ya + yb) / 2
            if k == tiers - 1:
                # the top ring has small square windows every other bay
                if i % 2 == 0:
                    body += rect(mx - bw * 0.18, my - tierh * 0.62, bw * 0.36, tierh * 0.3, ARCH, OUT, sw * 0.5)
                continue
            aw = bw * 0.62
            ah = tierh * 0.72
            body += path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (
                f(mx - aw / 2), f(my - tierh * 0.08), f(mx - aw / 2), f(my - ah + aw / 2), f(aw / 2), f(aw / 2),
                f(mx + aw / 2), f(my - ah + aw / 2), f(mx + aw / 2), f(my - tierh * 0.08)),
                ARCH, OUT, sw * 0.55)
            # a sliver of light in each arch
            body += rect(mx - aw * 0.18, my - ah + aw * 0.55, aw * 0.12, ah * 0.45, '#b4703f', stroke=None)
        # a cornice under each tier, following the curve
        if k > 0:
            cl = [at(t, k * tierh) for t in ts if k * tierh <= wall_top(t) + 0.5]
            if len(cl) > 1:
                body += line(cl, OUT, sw * 0.9)
                body += line([(p[0], p[1] + 2.5) for p in cl], STONE_SH, sw * 0.8)
    body += poly(outline_pts, None, OUT, sw * 1.2)
    # shade on the round flanks
    return body


def aqueduct(x, base, w, h, spans=6, sw=2.0):
    body = ''
    sw_span = w / spans
    # lower tier
    body += rect(x, base - h, w, h, STONE, OUT, sw)
    for i in range(spans):
        ax = x + i * sw_span + sw_span * 0.18
        aw = sw_span * 0.64
        body += path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (
            f(ax), f(base), f(ax), f(base - h * 0.48 + aw / 2), f(aw / 2), f(aw / 2), f(ax + aw), f(base - h * 0.48 + aw / 2),
            f(ax + aw), f(base)), None, OUT, sw, extra='fill="url(#archsky)"')
        ax2 = x + i * sw_span + sw_span * 0.28
        aw2 = sw_span * 0.44
        body += path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (
            f(ax2), f(base - h * 0.52), f(ax2), f(base - h * 0.82 + aw2 / 2), f(aw2 / 2), f(aw2 / 2), f(ax2 + aw2),
            f(base - h * 0.82 + aw2 / 2), f(ax2 + aw2), f(base - h * 0.52)), None, OUT, sw, extra='fill="url(#archsky)"')
    body += line([(x, base - h * 0.5), (x + w, base - h * 0.5)], OUT, sw)
    body += rect(x - 4, base - h - h * 0.07, w + 8, h * 0.07, STONE_SH, OUT, sw)
    body += path('M%s %s L%s %s' % (f(x + 10), f(base - h - h * 0.035), f(x + w - 10), f(base - h - h * 0.035)), None, SEA, sw * 1.4)
    return body


def house(x, base, w, h, wall='#f3d9a8', roof=TERRA, sw=2.0):
    body = rect(x, base - h, w, h, wall, OUT, sw)
    body += poly([(x - w * 0.08, base - h), (x + w / 2, base - h - h * 0.45), (x + w * 1.08, base - h)], roof, OUT, sw)
    body += rect(x + w * 0.38, base - h * 0.55, w * 0.24, h * 0.55, WOOD, OUT, sw)
    body += rect(x + w * 0.1, base - h * 0.8, w * 0.18, h * 0.2, ARCH, OUT, sw * 0.8)
    body += rect(x + w * 0.72, base - h * 0.8, w * 0.18, h * 0.2, ARCH, OUT, sw * 0.8)
    return body


# --- people and things ----------------------------------------------------------------
def face(cx, cy, r, mood='happy', sw=2.0):
    body = circle(cx - r * 0.36, cy - r * 0.05, r * 0.11, OUT, stroke=None)
    body += circle(cx + r * 0.36, cy - r * 0.05, r * 0.11, OUT, stroke=None)
    body += circle(cx - r * 0.33, cy - r * 0.09, r * 0.035, WHITE, stroke=None)
    body += circle(cx + r * 0.39, cy - r * 0.09, r * 0.035, WHITE, stroke=None)
    body += ellipse(cx - r * 0.58, cy + r * 0.25, r * 0.16, r * 0.1, CHEEK, stroke=None)
    body += ellipse(cx + r * 0.58, cy + r * 0.25, r * 0.16, r * 0.1, CHEEK, stroke=None)
    if mood == 'happy':
        body += path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.32), f(cy + r * 0.3), f(cx), f(cy + r * 0.62), f(cx + r * 0.32),
                                               f(cy + r * 0.3)), None, OUT, sw)
    elif mood == 'open':
        body += path('M%s %s Q%s %s %s %s Z' % (f(cx - r * 0.3), f(cy + r * 0.28), f(cx), f(cy + r * 0.72), f(cx + r * 0.3),
                                                 f(cy + r * 0.28)), '#a8332a', OUT, sw * 0.8)
    body += path('M%s %s Q%s %s %s %s' % (f(cx + r * 0.02), f(cy + r * 0.02), f(cx + r * 0.16), f(cy + r * 0.18),
                                           f(cx), f(cy + r * 0.2)), None, SKIN_D, sw * 0.8)
    return body


def legionary(pose='spear', shield=True, sw=2.0):
    """A friendly legionary, 240 high, standing on (0, 0) with his middle at x = 0."""
    b = ''
    # spear behind him
    if pose == 'spear':
        b += line([(-40, -232), (-40, 4)], WOOD_D, 5)
        b += line([(-40, -232), (-40, 4)], WOOD, 3)
        b += poly([(-45, -226), (-40, -250), (-35, -226)], STEEL, OUT, 1.5)
    # cloak behind the body
    b += path('M-30 -148 L-40 -60 L40 -60 L30 -148 Z', RED_D, OUT, sw)
    # legs and sandals
    for lx in (-13, 13):
        b += rect(lx - 6, -58, 12, 44, SKIN, OUT, sw)
        b += line([(lx - 6, -40), (lx + 6, -36)], WOOD_D, 2)
        b += line([(lx - 6, -28), (lx + 6, -24)], WOOD_D, 2)
        b += ellipse(lx + (3 if lx > 0 else -3), -8, 11, 7, WOOD, OUT, sw)
    # tunic skirt with leather strips
    b += path('M-30 -100 L-34 -54 Q0 -46 34 -54 L30 -100 Z', RED, OUT, sw)
    for sx in (-18, -6, 6, 18):
        b += rect(sx - 4, -98, 8, 36, WOOD, OUT, 1.3)
        b += circle(sx, -64, 2, GOLD, stroke=None)
    # armour of bands
    b += path('M-30 -150 Q-34 -125 -29 -98 L29 -98 Q34 -125 30 -150 Z', STEEL, OUT, sw)
    for yy in (-140, -130, -120, -110):
        b += path('M-31 %d Q0 %d 31 %d' % (yy, yy + 4, yy), None, STEEL_D, 1.6)
    b += path('M-34 -150 Q-22 -162 0 -158 Q22 -162 34 -150 L30 -142 Q0 -148 -30 -142 Z', STEEL, OUT, sw)
    b += rect(-31, -104, 62, 8, WOOD_D, OUT, 1.5)
    for bx in (-20, -8, 4, 16):
        b += circle(bx + 2, -100, 2.2, GOLD, stroke=None)
    # arms
    if pose == 'wave':
        b += path('M-30 -148 Q-48 -170 -52 -196', None, OUT, 13)
        b += path('M-30 -148 Q-48 -170 -52 -196', None, SKIN, 9)
        b += circle(-53, -202, 9, SKIN, OUT, sw)
        for k in range(4):
            b += line([(-59 + k * 4, -206), (-62 + k * 4.5, -216)], OUT, 4.5)
            b += line([(-59 + k * 4, -206), (-62 + k * 4.5, -216)], SKIN, 2.6)
        b += path('M-66 -214 Q-72 -206 -68 -196', None, OUT, 1.5)
        b += path('M-72 -218 Q-80 -206 -74 -192', None, OUT, 1.5)
    elif pose == 'tablet':
        for sx in (-1, 1):
            b += path('M%d -146 Q%d -124 %d -106' % (sx * 30, sx * 42, sx * 38), None, OUT, 13)
            b += path('M%d -146 Q%d -124 %d -106' % (sx * 30, sx * 42, sx * 38), None, SKIN, 9)
    else:
        b += path('M-30 -146 Q-42 -124 -40 -104', None, OUT, 13)
        b += path('M-30 -146 Q-42 -124 -40 -104', None, SKIN, 9)
        b += circle(-40, -102, 7, SKIN, OUT, sw)
    # head and helmet
    b += rect(-8, -170, 16, 14, SKIN, OUT, sw)
    b += circle(0, -192, 27, SKIN, OUT, sw)
    b += face(0, -188, 27, 'happy', sw)
    b += path('M-36 -184 Q-34 -228 0 -230 Q34 -228 36 -184 L30 -186 Q28 -214 0 -214 Q-28 -214 -30 -186 Z', STEEL, OUT, sw)
    b += path('M-30 -196 L-36 -170 L-26 -166 L-24 -192 Z', STEEL, OUT, sw)
    b += path('M30 -196 L36 -170 L26 -166 L24 -192 Z', STEEL, OUT, sw)
    b += path('M-31 -210 Q0 -220 31 -210', None, GOLD_D, 3)
    b += path('M-22 -226 Q0 -276 22 -226 Q0 -236 -22 -226 Z', RED, OUT, sw)
    for cx in (-12, -4, 4, 12):
        b += line([(cx * 0.7, -232), (cx * 1.1, -256 + abs(cx) * 0.8)], RED_D, 1.4)
    b += rect(-4, -236, 8, 8, GOLD, OUT, 1.5)
    if pose == 'tablet':
        b += tablet(-34, -132, 68, 48, 'XII', sw)
        b += circle(-37, -104, 7, SKIN, OUT, sw)
        b += line([(40, -100), (52, -140)], OUT, 5) + line([(40, -100), (52, -140)], GOLD, 3)
        b += circle(38, -104, 7, SKIN, OUT, sw)
    elif shield:
        b += scutum(32, -108, 1.0, sw)
    return b


def scutum(cx, cy, s=1.0, sw=2.0):
    """The big red curved shield with its golden boss and wings."""
    b = path('M-26 -58 Q0 -66 26 -58 Q32 0 26 58 Q0 66 -26 58 Q-32 0 -26 -58 Z', RED, OUT, sw)
    b += path('M-21 -51 Q0 -58 21 -51 Q26 0 21 51 Q0 58 -21 51 Q-26 0 -21 -51 Z', None, GOLD, 2.5)
    b += circle(0, 0, 10, GOLD, OUT, sw)
    b += circle(0, 0, 4, GOLD_D, stroke=None)
    for sy in (-1, 1):
        b += path('M0 %d L-12 %d L0 %d L12 %d Z' % (sy * 14, sy * 30, sy * 44, sy * 30), GOLD, OUT, 1.2)
        b += path('M-8 %d Q-18 %d -18 %d M8 %d Q18 %d 18 %d' % (sy * 10, sy * 8, sy * 2, sy * 10, sy * 8, sy * 2), None, GOLD, 2.5)
    return place(b, cx, cy, s)


def tablet(x, y, w, h, text='', sw=2.0, size=None):
    """A wax tablet: a wooden frame with dark wax and scratched numerals."""
    b = rect(x, y, w, h, WOOD, OUT, sw, rx=3)
    m = min(w, h) * 0.12
    b += rect(x + m, y + m, w - 2 * m, h - 2 * m, WAX, OUT, sw * 0.6, rx=2)
    if text:
        size = size or (h - 2 * m) * 0.55
        b += strokes_text(text, x + w / 2, y + h / 2 - size / 2, size, '#f3e2b8', anchor='middle', serif=True)
    return b


def coin(cx, cy, r, text='', sw=2.0, fill=GOLD, dark=GOLD_D, profile=False):
    b = circle(cx, cy, r, fill, OUT, sw)
    b += circle(cx, cy, r * 0.84, None, dark, max(1, r * 0.06), extra='stroke-dasharray="%s %s"' % (f(r * 0.12), f(r * 0.08)))
    if profile:
        # a laurelled head in profile, looking right
        k = r / 40.0
        head = ('M-10 32 L-8 18 C-22 12 -24 -10 -14 -22 C-6 -30 8 -28 12 -20 L14 -10 L20 -4 L15 -1 L16 4 '
                'L13 6 L14 10 C12 16 6 18 4 18 L6 32 Z')
        hb = path(head, dark, OUT, 1.6)
        hb += path('M-8 18 C-22 12 -24 -10 -14 -22 C-6 -30 6 -28 10 -22 C2 -18 -2 -12 -4 -4 C-6 4 -4 12 -8 18 Z', '#9c6a22', OUT, 1.4)
        for i in range(6):
            a = math.radians(200 + i * 24)
            px, py = -3 + 17 * math.cos(a), -4 + 17 * math.sin(a)
            hb += ellipse(px, py, 3, 6, '#8fae4a', OUT, 1, extra='transform="rotate(%s %s %s)"' % (f(math.degrees(a) + 70), f(px), f(py)))
        hb += circle(8, -10, 1.8, OUT, stroke=None)
        b += place(hb, cx, cy - 2 * k, k)
    if text:
        size = r * 0.7
        b += strokes_text(text, cx, cy - size / 2, size, dark, sw=max(1.5, size * 0.17), anchor='middle', serif=True)
    return b


def amphora(cx, base, s=1.0, fill=TERRA, band=OUT):
    b = path('M-10 -86 L10 -86 L8 -72 Q34 -60 30 -30 Q26 -8 6 2 L4 10 L-4 10 L-6 2 Q-26 -8 -30 -30 Q-34 -60 -8 -72 Z',
             fill, OUT, 2.2)
    b += path('M-8 -78 Q-28 -82 -24 -58 M8 -78 Q28 -82 24 -58', None, OUT, 2.5)
    b += path('M-26 -44 Q0 -36 26 -44', None, band, 3)
    b += path('M-27 -36 Q0 -28 27 -36', None, CREAM, 2)
    b += rect(-11, -90, 22, 6, fill, OUT, 2, rx=2)
    return place(b, cx, base - 10 * s, s)


def helmet(cx, cy, s=1.0, sw=2.5):
    """A legionary's helmet on its own, for icons and emblems (about 100 wide)."""
    b = path('M-34 -6 Q-36 -58 0 -60 Q36 -58 34 -6 L24 -8 Q22 -36 0 -36 Q-22 -36 -24 -8 Z', STEEL, OUT, sw)
    b += path('M-24 -8 Q-22 -36 0 -36 Q22 -36 24 -8 Z', '#5b6670', OUT, sw)
    b += path('M-34 -12 L-40 22 L-26 28 L-22 -6 Z', STEEL, OUT, sw)
    b += path('M34 -12 L40 22 L26 28 L22 -6 Z', STEEL, OUT, sw)
    b += path('M-34 -6 Q-46 -2 -48 8 L-34 4 Z M34 -6 Q46 -2 48 8 L34 4 Z', STEEL, OUT, sw)
    b += path('M-33 -40 Q0 -52 33 -40', None, GOLD_D, 4)
    b += path('M-26 -56 Q0 -112 26 -56 Q0 -66 -26 -56 Z', RED, OUT, sw)
    for k in (-14, -5, 5, 14):
        b += line([(k * 0.8, -64), (k * 1.15, -92 + abs(k) * 0.9)], RED_D, 2)
    b += rect(-5, -66, 10, 10, GOLD, OUT, sw * 0.7)
    return place(b, cx, cy, s)


def galley(cx, wl, s=1.0):
    """A Roman ship with a striped sail and a row of oars, its waterline at wl."""
    b = ''
    for i in range(9):
        ox = -80 + i * 20
        b += line([(ox, -12), (ox - 12, 22)], WOOD_D, 3)
    b += path('M-120 -30 L120 -30 Q112 0 80 8 L-90 8 Q-118 -4 -128 -36 Z', WOOD, OUT, 2.5)
    b += path('M-110 -22 L112 -22', None, GOLD, 3)
    for i in range(10):
        b += circle(-90 + i * 20, -12, 4, '#5a3820', OUT, 1.2)
    b += path('M120 -30 Q138 -44 132 -66 Q126 -50 114 -42', WOOD, OUT, 2.5)
    b += line([(0, -30), (0, -172)], WOOD_D, 5)
    b += line([(-62, -160), (62, -160)], WOOD_D, 4)
    b += path('M-58 -158 Q0 -148 58 -158 Q64 -104 52 -54 Q0 -62 -52 -54 Q-64 -104 -58 -158 Z', CREAM, OUT, 2.5)
    for k, col in ((-30, RED), (0, RED), (30, RED)):
        b += path('M%d -155 Q%d -104 %d -57' % (k, k + (6 if k else 0), k), None, col, 8)
    b += path('M0 -176 L22 -170 L0 -164 Z', RED, OUT, 1.5)
    b += circle(-112, -20, 7, WHITE, OUT, 1.5) + circle(-110, -20, 3, OUT, stroke=None)
    return place(b, cx, wl, s)


def waves(x, y, w, amp=5, period=40, color=WHITE, sw=2.5):
    d = 'M%s %s' % (f(x), f(y))
    n = int(w / period) + 1
    for i in range(n):
        x0 = x + i * period
        d += ' Q%s %s %s %s Q%s %s %s %s' % (f(x0 + period / 4), f(y - amp), f(x0 + period / 2), f(y),
                                               f(x0 + 3 * period / 4), f(y + amp), f(x0 + period), f(y))
    return path(d, None, color, sw)


def eagle_standard(x, base, h, sw=2.0):
    """The legion's eagle on its pole."""
    b = line([(x, base), (x, base - h)], WOOD_D, 5) + line([(x, base), (x, base - h)], WOOD, 3)
    top = base - h
    b += rect(x - 22, top + 30, 44, 30, RED, OUT, sw)
    b += strokes_text('SPQR', x, top + 38, 12, GOLD, sw=2.2, anchor='middle')
    b += path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(x), f(top + 4), f(x - 14), f(top - 14), f(x - 34), f(top - 10), f(x - 20), f(top + 10), f(x - 6), f(top + 14),
        f(x + 20), f(top + 10), f(x + 34), f(top - 10), f(x + 14), f(top - 14), f(x), f(top + 4)), GOLD, OUT, sw)
    b += circle(x, top - 6, 7, GOLD, OUT, sw)
    b += poly([(x + 6, top - 8), (x + 13, top - 5), (x + 6, top - 3)], GOLD_D, OUT, 1)
    b += rect(x - 14, top + 14, 28, 8, GOLD_D, OUT, sw)
    return b


def plaque(x, y, w, h, fill=MARBLE, sw=2.5):
    """A stone sign with a dovetail on each side."""
    b = poly([(x - h * 0.35, y + h * 0.1), (x, y + h * 0.3), (x, y + h * 0.7), (x - h * 0.35, y + h * 0.9)], MARBLE_SH, OUT, sw)
    b += poly([(x + w + h * 0.35, y + h * 0.1), (x + w, y + h * 0.3), (x + w, y + h * 0.7), (x + w + h * 0.35, y + h * 0.9)], MARBLE_SH, OUT, sw)
    b += rect(x, y, w, h, fill, OUT, sw, rx=4)
    b += rect(x + 5, y + 5, w - 10, h - 10, None, MARBLE_SH, 2, rx=3)
    return b


def banner(cx, y, w, h, fill=RED, sw=2.0):
    """A ribbon with folded ends."""
    b = poly([(cx - w / 2 - h * 0.8, y + h * 0.2), (cx - w / 2 + h * 0.1, y + h * 0.2), (cx - w / 2 + h * 0.1, y + h * 1.2),
              (cx - w / 2 - h * 0.8, y + h * 1.2), (cx - w / 2 - h * 0.45, y + h * 0.7)], RED_D, OUT, sw)
    b += poly([(cx + w / 2 + h * 0.8, y + h * 0.2), (cx + w / 2 - h * 0.1, y + h * 0.2), (cx + w / 2 - h * 0.1, y + h * 1.2),
               (cx + w / 2 + h * 0.8, y + h * 1.2), (cx + w / 2 + h * 0.45, y + h * 0.7)], RED_D, OUT, sw)
    b += rect(cx - w / 2, y, w, h, fill, OUT, sw)
    return b


_medal = [0]


def legionary_medallion(cx, cy, r, field, ring=GOLD, sw=2.0):
    """A round frame with the legionary's head and shoulders in it."""
    _medal[0] += 1
    cid = 'medal%d' % _medal[0]
    s = r / 46.0
    b = '<clipPath id="%s"><circle cx="%s" cy="%s" r="%s"/></clipPath>' % (cid, f(cx), f(cy), f(r))
    b += circle(cx, cy, r, field, stroke=None)
    b += group(place(legionary('spear', shield=False), cx + 2 * s, cy + 131 * s, 0.64 * s), extra='clip-path="url(#%s)"' % cid)
    b += circle(cx, cy, r, None, ring, max(2.5, r * 0.08))
    b += circle(cx, cy, r + r * 0.04, None, OUT, sw)
    return b


def birds(spots, s=1.0, color=OUT):
    """A few far-away birds, each a soft 'm' stroke."""
    b = ''
    for x, y in spots:
        b += path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (
            f(x - 8 * s), f(y), f(x - 4 * s), f(y - 5 * s), f(x), f(y), f(x + 4 * s), f(y - 5 * s), f(x + 8 * s), f(y)),
            None, color, 1.6 * s)
    return b
