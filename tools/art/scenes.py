# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""The pictures of Vorsani, each composed from the drawing kit in artlib.

Each scene returns (width, height, defs, body) in 1x pixels of the area that shows it.
"""
import math

import artlib as A
from artlib import WHITE


def _sky(w, h, gid='sky', top=A.SKY1, bottom=A.SKY2):
    d, b = A.sky(w, h, gid, top, bottom)
    return d, b


def _archsky():
    return A.lingrad('archsky', [(0, '#9fd4ee'), (1, '#d9eef5')])


# ---------------------------------------------------------------------------------------
def menu_background():
    """Behind the main menu: a sunny Roman square. The top right stays open sky for the
    five buttons, the bottom left stays plain paving for the toolbar."""
    w, h = 801, 561
    d, b = _sky(w, h)
    d += _archsky()
    b += A.sun(392, 64, 26)
    b += A.cloud(250, 170, 0.8) + A.cloud(560, 300, 0.6, opacity=0.8)
    b += A.hills(w, 350, 18, A.HILL_FAR, seed=1.0, waves=2.4)
    b += A.cypress(215, 370, 90) + A.cypress(238, 372, 70)
    b += A.aqueduct(-10, 372, 210, 60, spans=5, sw=1.6)
    b += A.hills(w, 385, 10, A.HILL, seed=2.2, stroke=A.OUT, sw=1.5, waves=1.6)
    b += A.colosseum(425, 436, 190, 128, ry=46, sw=1.8)
    b += A.cypress(252, 452, 110) + A.cypress(600, 454, 100) + A.cypress(624, 456, 76)
    # the square
    b += A.paving(0, 460, w, 101, rows=4)
    b += A.line([(0, 460), (w, 460)], A.OUT, 2)
    b += A.temple(646, 462, 142, 168, ncols=4, sw=1.6, statue=True)
    b += A.amphora(352, 500, 0.42) + A.amphora(376, 502, 0.36, fill=A.GOLD_D)
    b += A.place(A.legionary('spear'), 118, 488, 1.22)
    b += A.eagle_standard(520, 500, 150, sw=1.6)
    # the title on a stone sign
    b += A.plaque(34, 26, 300, 76, sw=2.5)
    b += A.outlined_text('VORSANI', 184, 42, 44, A.RED, anchor='middle', sw=7, edge_extra=4)
    b += A.mosaic_band(0, 549, w, 12, colors=(A.RED, A.GOLD), tile=12)
    return w, h, d, b


def direction_background():
    """Behind the direction choice: a road out of the city with a signpost that points
    both ways. The top is quiet sky for the options and the button."""
    w, h = 798, 562
    d, b = _sky(w, h, top='#9fd6f0', bottom='#e8f6fb')
    d += _archsky()
    b += A.cloud(80, 60, 0.7, opacity=0.7) + A.cloud(720, 50, 0.65, opacity=0.7)
    b += A.cloud(600, 210, 0.5, opacity=0.6) + A.birds([(470, 200), (492, 190), (510, 206)], 1.0)
    b += A.hills(w, 300, 16, A.HILL_FAR, seed=0.4, waves=2)
    # the city far away
    b += A.colosseum(250, 318, 80, 50, ry=18, sw=1.2)
    b += A.temple(380, 316, 80, 96, ncols=4, sw=1.1)
    b += A.aqueduct(480, 318, 180, 36, spans=6, sw=1.1)
    b += A.house(90, 318, 40, 26, sw=1.1) + A.house(140, 320, 34, 22, sw=1.1)
    b += A.hills(w, 330, 10, A.HILL, seed=1.3, stroke=A.OUT, sw=1.5, waves=1.4)
    # the road into the distance
    b += A.poly([(330, 336), (420, 336), (700, 562), (80, 562)], A.PAVE, A.OUT, 2)
    for i, yy in enumerate([350, 372, 400, 436, 482, 540]):
        t = (yy - 336) / 226.0
        xl = 330 - 250 * t
        xr = 420 + 280 * t
        b += A.line([(xl, yy), (xr, yy)], A.PAVE_D, 1.5)
    b += A.line([(375, 336), (390, 562)], A.PAVE_D, 1.5)
    for x, base, hh in [(300, 352, 40), (455, 352, 40), (250, 392, 70), (510, 392, 70), (150, 470, 120), (640, 470, 120)]:
        b += A.cypress(x, base, hh)
    # the signpost
    b += A.rect(186, 330, 12, 200, A.WOOD, A.OUT, 2)
    b += A.poly([(80, 340), (200, 340), (200, 392), (80, 392), (54, 366)], A.CREAM, A.OUT, 2.5)
    b += A.strokes_text('12', 140, 354, 26, A.BLUE_D, sw=4.2, anchor='middle')
    b += A.poly([(184, 404), (320, 404), (346, 430), (320, 456), (184, 456)], A.CREAM, A.OUT, 2.5)
    b += A.strokes_text('XII', 264, 418, 26, A.RED_D, sw=4.2, anchor='middle', serif=True)
    # a milestone on the other side
    b += A.path('M600 520 L600 440 Q630 420 660 440 L660 520 Z', A.MARBLE, A.OUT, 2.5)
    b += A.strokes_text('MP', 630, 450, 16, A.WOOD_D, sw=2.6, anchor='middle')
    b += A.strokes_text('XII', 630, 474, 22, A.WOOD_D, sw=3, anchor='middle', serif=True)
    b += A.place(A.legionary('wave'), 715, 540, 1.0)
    return w, h, d, b


def farewell():
    """The farewell: a legionary waving goodbye under a triumphal arch at sunset."""
    w, h = 377, 545
    d, b = _sky(w, h, top='#f7b267', bottom='#fde7b8')
    b += A.circle(318, 170, 56, '#ffd166', stroke=None)
    b += A.circle(318, 170, 42, '#ffe08a', stroke=None)
    b += A.cloud(60, 150, 0.5, fill='#fff2dc', opacity=0.85)
    b += A.hills(w, 330, 14, '#c8b46a', seed=0.5, waves=1.6)
    b += A.arch_gate(52, 420, 272, 296, sw=2.2, text='SPQR', opening='#fcd49a')
    b += A.cypress(20, 430, 130) + A.cypress(356, 430, 130)
    b += A.paving(0, 420, w, 125, rows=3)
    b += A.line([(0, 420), (w, 420)], A.OUT, 2)
    b += A.place(A.legionary('wave'), 190, 520, 1.25)
    b += A.banner(188, 36, 210, 56)
    b += A.outlined_text('VALE!', 188, 48, 34, A.GOLD, anchor='middle', sw=5.5, edge_extra=3)
    b += A.mosaic_band(0, 533, w, 12, colors=(A.RED, A.GOLD), tile=12)
    return w, h, d, b


def exercise1_right():
    """Beside the first exercise: the great arena on a bright day."""
    w, h = 489, 561
    d, b = _sky(w, h)
    b += A.sun(400, 70, 32)
    b += A.cloud(110, 90, 0.8) + A.cloud(300, 150, 0.55, opacity=0.85)
    b += A.birds([(200, 210), (222, 198), (240, 214)], 1.0)
    b += A.hills(w, 300, 14, A.HILL_FAR, seed=2.0, waves=2)
    b += A.cypress(30, 340, 120) + A.cypress(60, 344, 90) + A.cypress(455, 340, 120)
    b += A.hills(w, 350, 6, A.HILL, seed=0.3, stroke=A.OUT, sw=1.5)
    b += A.colosseum(244, 420, 212, 165, ry=50, sw=2)
    b += A.paving(0, 472, w, 89, rows=3)
    b += A.line([(0, 472), (w, 472)], A.OUT, 2)
    b += A.place(A.legionary('spear'), 62, 550, 0.6)
    b += A.place(A.legionary('spear'), 424, 550, 0.6, flip=True)
    b += A.amphora(280, 548, 0.42) + A.amphora(206, 546, 0.38, fill=A.GOLD_D)
    return w, h, d, b


def exercise_small():
    """The small picture of exercises 1 and 4: a legionary with his wax tablet."""
    w, h = 145, 193
    d = ''
    b = A.rect(0, 0, w, h, A.CREAM, stroke=None)
    b += A.circle(72, 92, 64, '#fbe3a4', stroke=None)
    b += A.place(A.legionary('tablet'), 72, 186, 0.66)
    b += A.mosaic_band(0, 0, w, 8, colors=(A.RED, A.GOLD), tile=8)
    b += A.mosaic_band(0, h - 8, w, 8, colors=(A.RED, A.GOLD), tile=8)
    b += A.rect(1, 1, w - 2, h - 2, None, A.OUT, 2)
    return w, h, d, b


def exercise4_camp():
    w, h = 481, 545
    d, b = _sky(w, h)
    b += A.sun(80, 80, 30) + A.cloud(330, 100, 0.8)
    b += A.hills(w, 300, 20, A.HILL_FAR, seed=1.1, waves=1.8)
    b += A.hills(w, 340, 10, A.HILL, seed=0.2, stroke=A.OUT, sw=1.5)
    # tents of the camp
    for x, s in [(180, 1.2), (300, 1.0), (-30, 0.9)]:
        t = A.poly([(-60, 0), (0, -70), (60, 0)], '#efe0c0', A.OUT, 2.2) + A.poly([(-14, 0), (0, -40), (14, 0)], A.WOOD_D, A.OUT, 2)
        t += A.line([(0, -70), (0, -80)], A.OUT, 2.2) + A.poly([(0, -80), (14, -76), (0, -72)], A.RED, A.OUT, 1.2)
        b += A.place(t, x + 60, 360, s)
    b += A.rect(0, 358, w, 187, '#c9b27a', stroke=None)
    b += A.line([(0, 358), (w, 358)], A.OUT, 2)
    b += A.place(A.legionary('spear'), 140, 520, 1.35)
    b += A.eagle_standard(300, 525, 300, sw=2.2)
    b += A.group(A.scutum(0, 0, 1.0), 'translate(420 462) rotate(8)')
    b += A.helmet(380, 520, 0.7)
    return w, h, d, b


def exercise4_harbour():
    w, h = 481, 545
    d, b = _sky(w, h, top='#7cc4ea', bottom='#e3f4fb')
    b += A.sun(400, 70, 28) + A.cloud(120, 80, 0.9) + A.cloud(270, 150, 0.5, opacity=0.8)
    b += A.hills(w, 260, 16, A.HILL_FAR, seed=2.5, waves=1.5)
    b += A.temple(300, 262, 110, 110, ncols=4, sw=1.3)
    b += A.house(40, 266, 44, 30, sw=1.2) + A.house(100, 268, 34, 24, sw=1.2)
    b += A.rect(0, 270, w, 275, A.SEA, stroke=None)
    b += A.line([(0, 270), (w, 270)], A.OUT, 2)
    for y in (300, 340, 390, 450, 510):
        b += A.waves(-10, y, w + 20, amp=4, period=46, color='#a9d8f2', sw=2)
    b += A.galley(230, 420, 1.35)
    b += A.waves(-10, 430, w + 20, amp=6, period=50, color=WHITE, sw=3)
    b += A.rect(0, 500, 160, 45, A.STONE, A.OUT, 2) + A.line([(0, 522), (160, 522)], A.STONE_D, 1.5)
    b += A.line([(50, 500), (50, 522)], A.STONE_D, 1.5) + A.line([(110, 500), (110, 522)], A.STONE_D, 1.5)
    b += A.line([(80, 522), (80, 545)], A.STONE_D, 1.5) + A.line([(140, 522), (140, 545)], A.STONE_D, 1.5)
    b += A.amphora(40, 500, 0.55) + A.amphora(80, 500, 0.5, fill=A.GOLD_D) + A.amphora(120, 500, 0.55)
    return w, h, d, b


def exercise4_market():
    w, h = 481, 545
    d, b = _sky(w, h)
    b += A.cloud(380, 70, 0.8)
    b += A.temple(60, 330, 360, 236, ncols=6, sw=2, statue=True)
    b += A.paving(0, 330, w, 215, rows=5)
    b += A.line([(0, 330), (w, 330)], A.OUT, 2)
    # a market stall with an awning
    b += A.rect(250, 340, 8, 160, A.WOOD_D, A.OUT, 1.6) + A.rect(422, 340, 8, 160, A.WOOD_D, A.OUT, 1.6)
    for i in range(6):
        b += A.path('M%d 330 L%d 330 L%d 356 Q%d 368 %d 356 Z' % (236 + i * 35, 271 + i * 35, 271 + i * 35, 253 + i * 35,
                                                                   236 + i * 35), A.RED if i % 2 == 0 else A.CREAM, A.OUT, 1.8)
    b += A.rect(232, 324, 216, 8, A.WOOD, A.OUT, 1.6)
    b += A.rect(240, 440, 200, 56, A.WOOD, A.OUT, 2.2)
    b += A.amphora(276, 442, 0.5) + A.amphora(318, 442, 0.45, fill=A.GOLD_D)
    b += A.coin(372, 428, 14, 'V', sw=1.5) + A.coin(404, 430, 12, 'X', sw=1.5)
    b += A.coin(388, 412, 12, 'I', sw=1.5)
    b += A.place(A.legionary('spear'), 110, 520, 1.15)
    b += A.place(A.legionary('tablet', shield=False), 340, 540, 0.6)
    return w, h, d, b


def pale_column():
    w, h = 276, 383
    d, b = _sky(w, h, top='#bfe3f4', bottom='#f4fbfd')
    b += A.column(90, 80, 340, 46, sw=2)
    b += A.column(190, 140, 340, 40, sw=2)
    b += A.rect(0, 340, w, 43, A.PAVE, A.OUT, 2)
    b += A.amphora(240, 350, 0.55)
    b += A.olive_tree(40, 350, 0.7)
    return w, h, d, b


def pale_helmet():
    w, h = 276, 383
    d = ''
    b = A.rect(0, 0, w, h, '#f6ead0', stroke=None)
    b += A.line([(20, 370), (256, 20)], A.WOOD, 8) + A.poly([(250, 18), (266, 4), (262, 28)], A.STEEL, A.OUT, 2)
    b += A.place(A.scutum(0, 0, 1.0), 176, 200, 2.4)
    b += A.helmet(96, 300, 1.3)
    return w, h, d, b


def pale_coins():
    w, h = 276, 383
    d = ''
    b = A.rect(0, 0, w, h, '#f4e7c6', stroke=None)
    b += A.tablet(40, 40, 196, 130, 'XXIV', sw=2.5)
    b += A.coin(80, 250, 44, profile=True) + A.coin(190, 240, 40, 'X') + A.coin(140, 320, 36, 'L')
    b += A.coin(230, 330, 26, 'V')
    return w, h, d, b


def pale_temple():
    w, h = 276, 383
    d, b = _sky(w, h, top='#bfe3f4', bottom='#f4fbfd')
    b += A.hills(w, 260, 10, A.HILL_FAR, seed=0.8)
    b += A.temple(30, 300, 216, 230, ncols=4, sw=2)
    b += A.cypress(14, 320, 150) + A.cypress(262, 320, 150)
    b += A.rect(0, 300, w, 83, A.PAVE, A.OUT, 2)
    return w, h, d, b


def pale_arch():
    w, h = 276, 383
    d, b = _sky(w, h, top='#bfe3f4', bottom='#f4fbfd')
    b += A.arch_gate(28, 330, 220, 240, sw=2, text='SPQR')
    b += A.rect(0, 330, w, 53, A.PAVE, A.OUT, 2)
    b += A.laurel(138, 100, 50, s=1.0)
    return w, h, d, b


# --- memory game pictures: bold, full of colour to the edges -------------------------------
def mem_colosseum():
    w, h = 545, 433
    d, b = _sky(w, h)
    b += A.sun(470, 62, 34) + A.cloud(110, 70, 0.9)
    b += A.hills(w, 240, 14, A.HILL_FAR, seed=1.5)
    b += A.rect(0, 350, w, 83, A.HILL_NEAR, A.OUT, 2)
    b += A.colosseum(272, 322, 250, 170, ry=56, sw=2.2)
    b += A.cypress(40, 380, 140) + A.cypress(505, 380, 140)
    b += A.mosaic_band(0, 405, w, 28, colors=(A.RED, A.GOLD, A.BLUE, A.CREAM), tile=14)
    return w, h, d, b


def mem_legionary():
    w, h = 545, 433
    d = A.radgrad('glow', [(0, '#fff3c4'), (1, '#f7c15a')])
    b = '<rect x="0" y="0" width="%d" height="%d" fill="url(#glow)"/>' % (w, h)
    for i in range(12):
        a = math.radians(i * 30)
        b += A.poly([(272, 230), (272 + 600 * math.cos(a - 0.12), 230 + 600 * math.sin(a - 0.12)),
                     (272 + 600 * math.cos(a + 0.12), 230 + 600 * math.sin(a + 0.12))], '#fbd77a', stroke=None)
    b += A.place(A.legionary('spear'), 250, 720, 2.45)
    b += A.eagle_standard(470, 433, 330, sw=2.5)
    return w, h, d, b


def mem_galley():
    w, h = 545, 433
    d, b = _sky(w, h, top='#72bfe8', bottom='#def2fb')
    b += A.sun(90, 70, 36) + A.cloud(420, 70, 1.0)
    b += A.rect(0, 230, w, 203, A.SEA, stroke=None)
    b += A.line([(0, 230), (w, 230)], A.OUT, 2)
    b += A.place(A.aqueduct(0, 0, 120, 24, spans=4, sw=1), 20, 230, 1)
    for y in (260, 300, 360, 410):
        b += A.waves(-10, y, w + 20, amp=5, period=50, color='#a9d8f2', sw=2.4)
    b += A.galley(280, 350, 1.6)
    b += A.waves(-10, 360, w + 20, amp=7, period=56, color=WHITE, sw=3.5)
    return w, h, d, b


def mem_mosaic():
    w, h = 545, 433
    d = ''
    b = A.rect(0, 0, w, h, '#f3e6c8', stroke=None)
    tile = 14.0
    cols, rows = int(w / tile) + 1, int(h / tile) + 1
    cx, cy = w / 2, h / 2
    palette = [A.RED, A.GOLD, A.CREAM, A.BLUE, A.GREEN, A.TERRA]
    for c in range(cols):
        for r in range(rows):
            x, y = c * tile, r * tile
            dx, dy = abs(x + tile / 2 - cx) / 1.26, abs(y + tile / 2 - cy)
            ring = int(max(dx, dy) // (tile * 1.5))
            col = palette[ring % len(palette)]
            b += A.rect(x + 0.7, y + 0.7, tile - 1.4, tile - 1.4, col, stroke=None)
    b += A.circle(cx, cy, 120, A.CREAM, A.OUT, 3)
    b += A.circle(cx, cy, 108, None, A.GOLD_D, 4, extra='stroke-dasharray="10 6"')
    # a dolphin leaping across the middle, nose to the right
    dol = ('M-80 -6 C-40 -40 30 -50 70 -20 C80 -14 86 -8 100 -6 L100 -1 C86 2 76 6 66 10 '
           'C30 26 -40 20 -80 4 Z')
    fins = 'M-6 -40 L10 -68 L22 -42 Z M18 14 L6 40 L38 16 Z M-78 -4 L-104 -28 L-94 0 L-104 26 L-78 2 Z'
    b += A.place(A.path(fins, A.SEA_D, A.OUT, 3) + A.path(dol, A.SEA, A.OUT, 3)
                 + A.path('M-52 8 C-10 18 30 18 60 6', None, '#9fd1ef', 4)
                 + A.circle(64, -16, 4.5, A.OUT, stroke=None) + A.circle(65.5, -17.5, 1.4, WHITE, stroke=None)
                 + A.path('M84 1 L98 -2', None, A.OUT, 2), cx - 8, cy + 6, 1.05)
    b += A.waves(cx - 72, cy + 70, 140, amp=6, period=36, color=A.SEA_D, sw=4)
    b += A.strokes_text('SPQR', cx, cy - 92, 18, A.RED_D, sw=3.4, anchor='middle')
    return w, h, d, b


def mem_market():
    w, h = 545, 433
    d, b = _sky(w, h)
    b += A.cloud(100, 60, 0.8) + A.cloud(430, 90, 0.7)
    b += A.rect(0, 200, w, 233, A.PAVE, stroke=None)
    b += A.line([(0, 200), (w, 200)], A.OUT, 2)
    # striped awning over the whole stall
    for i in range(10):
        b += A.path('M%d 20 L%d 20 L%d 80 Q%d 100 %d 80 Z' % (i * 56 - 10, i * 56 + 46, i * 56 + 46, i * 56 + 18, i * 56 - 10),
                    A.RED if i % 2 == 0 else A.CREAM, A.OUT, 2.2)
    b += A.rect(0, 12, w, 12, A.WOOD, A.OUT, 2)
    b += A.rect(20, 230, 505, 120, A.WOOD, A.OUT, 2.5)
    b += A.line([(20, 290), (525, 290)], A.WOOD_D, 3)
    for i, x in enumerate([70, 140, 410, 480]):
        b += A.amphora(x, 232, 0.95, fill=[A.TERRA, A.GOLD_D, A.TERRA, '#b95d8f'][i])
    b += A.coin(228, 188, 42, 'X') + A.coin(318, 188, 42, profile=True) + A.coin(273, 130, 38, 'L')
    b += A.coin(190, 226, 22, 'V') + A.coin(362, 224, 24, 'C')
    for x in (110, 272, 434):
        for gx, gy in ((-16, 300), (-6, 300), (4, 300), (-11, 309), (-1, 309), (-6, 318), (-21, 292), (-11, 292), (-1, 292)):
            b += A.circle(x + gx, gy, 7, '#7d4290', A.OUT, 1.5)
        b += A.circle(x + 18, 300, 11, A.GREEN, A.OUT, 2) + A.circle(x + 30, 306, 10, '#e24a3b', A.OUT, 2)
        b += A.path('M%d 304 L%d 304 Q%d 336 %d 336 L%d 336 Q%d 336 %d 304 Z' % (x - 36, x + 46, x + 40, x + 26, x - 16,
                                                                                   x - 30, x - 36), A.GOLD_D, A.OUT, 2)
        b += A.line([(x - 32, 316), (x + 42, 316)], A.WOOD_D, 1.5) + A.line([(x - 26, 326), (x + 36, 326)], A.WOOD_D, 1.5)
    b += A.rect(0, 350, w, 83, A.PAVE_D, A.OUT, 2)
    b += A.mosaic_band(0, 405, w, 28, colors=(A.BLUE, A.GOLD, A.CREAM, A.RED), tile=14)
    return w, h, d, b


def mem_temple():
    w, h = 545, 433
    d, b = _sky(w, h, top='#8ccff0', bottom='#f5e8c7')
    d += _archsky()
    b += A.sun(80, 66, 34)
    b += A.hills(w, 250, 16, A.HILL_FAR, seed=0.6)
    b += A.aqueduct(-6, 270, 170, 70, spans=4, sw=1.6)
    b += A.temple(176, 350, 320, 270, ncols=6, sw=2.2, statue=True)
    b += A.rect(0, 350, w, 83, A.HILL_NEAR, A.OUT, 2)
    b += A.cypress(140, 360, 130) + A.cypress(525, 360, 150)
    b += A.olive_tree(70, 400, 1.0)
    b += A.place(A.legionary('spear'), 330, 430, 0.5)
    return w, h, d, b


def memory_side():
    """Beside the memory game: a tall legionary with the eagle of his legion."""
    w, h = 241, 507
    d, b = _sky(w, h)
    b += A.cloud(60, 60, 0.6)
    b += A.column(205, 120, 440, 36, sw=2)
    b += A.hills(w, 380, 8, A.HILL, seed=1.0, stroke=A.OUT, sw=1.5)
    b += A.paving(0, 440, w, 67, rows=2)
    b += A.line([(0, 440), (w, 440)], A.OUT, 2)
    b += A.eagle_standard(40, 490, 380, sw=2)
    b += A.place(A.legionary('spear', shield=True), 130, 478, 1.48)
    b += A.mosaic_band(0, 495, w, 12, colors=(A.RED, A.GOLD), tile=12)
    return w, h, d, b


def card_back():
    w, h = 137, 145
    d = ''
    b = A.rect(0, 0, w, h, A.RED, stroke=None)
    b += A.rect(5, 5, w - 10, h - 10, None, A.GOLD, 3, rx=6)
    b += A.rect(11, 11, w - 22, h - 22, None, A.GOLD_D, 1.2, rx=4, extra='stroke-dasharray="4 3"')
    b += A.legionary_medallion(68.5, 72.5, 44, '#f3d27a', sw=2)
    for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)):
        b += A.circle(x, y, 4, A.GOLD, A.OUT, 1)
    return w, h, d, b


def card_face():
    w, h = 137, 145
    d = ''
    b = A.rect(0, 0, w, h, '#fff8e4', stroke=None)
    b += A.rect(5, 5, w - 10, h - 10, None, A.GOLD_D, 2.5, rx=6)
    b += A.mosaic_band(12, 14, w - 24, 7, colors=(A.RED, A.GOLD), tile=7, outline=False)
    b += A.mosaic_band(12, h - 21, w - 24, 7, colors=(A.RED, A.GOLD), tile=7, outline=False)
    return w, h, d, b


def info_start():
    """The start picture of the rules screen: a teacher legionary at a marble tablet of
    the seven Roman number signs."""
    w, h = 521, 457
    d, b = _sky(w, h)
    b += A.sun(470, 50, 24) + A.cloud(360, 56, 0.6)
    b += A.column(22, 60, 400, 30, sw=1.8) + A.column(498, 60, 400, 30, sw=1.8)
    b += A.rect(0, 40, w, 22, A.MARBLE, A.OUT, 2)
    b += A.meander(0, 44, w, 14, color=A.GOLD_D)
    b += A.rect(0, 400, w, 57, A.PAVE, A.OUT, 2)
    b += A.mosaic_band(0, 440, w, 17, colors=(A.RED, A.GOLD, A.BLUE, A.CREAM), tile=8.5)
    b += A.rect(60, 84, 300, 300, A.MARBLE, A.OUT, 3, rx=6)
    b += A.rect(70, 94, 280, 280, None, A.MARBLE_SH, 2.5, rx=4)
    rows = [('I', '1'), ('V', '5'), ('X', '10'), ('L', '50'), ('C', '100'), ('D', '500'), ('M', '1000')]
    for i, (r, n) in enumerate(rows):
        y = 106 + i * 38
        b += A.strokes_text(r, 150, y, 26, A.RED_D, sw=4, anchor='middle', serif=True)
        b += A.strokes_text('=', 200, y, 26, A.OUT, sw=3, anchor='middle')
        b += A.strokes_text(n, 238, y, 26, A.BLUE_D, sw=4)
    b += A.place(A.legionary('wave', shield=True), 430, 430, 1.2)
    return w, h, d, b


# --- stored with the screens -------------------------------------------------------------
def logo():
    """The maker's mark: an open book with a rising sun, and the name beneath."""
    w, h = 217, 145
    d = A.lingrad('logobg', [(0, '#ffffff'), (1, '#eef4fb')])
    b = A.rect(3, 3, w - 6, h - 6, None, '#2b4f86', 3, rx=16, extra='fill="url(#logobg)"')
    cx = 108.5
    # sun with rays behind the book
    for i in range(9):
        a = math.radians(180 + i * 22.5)
        b += A.line([(cx + 26 * math.cos(a), 66 + 26 * math.sin(a)), (cx + 40 * math.cos(a), 66 + 40 * math.sin(a))],
                    '#f2a93b', 4)
    b += A.path('M%s 66 A20 20 0 0 1 %s 66 Z' % (A.f(cx - 20), A.f(cx + 20)), '#f7c548', '#c9791a', 2)
    # the open book
    b += A.path('M%s 88 Q%s 64 %s 70 L%s 96 Q%s 88 %s 98 Z' % (A.f(cx), A.f(cx - 30), A.f(cx - 56), A.f(cx - 56), A.f(cx - 30),
                                                                A.f(cx)), '#3f6fb5', '#2b4f86', 2.5)
    b += A.path('M%s 88 Q%s 64 %s 70 L%s 96 Q%s 88 %s 98 Z' % (A.f(cx), A.f(cx + 30), A.f(cx + 56), A.f(cx + 56), A.f(cx + 30),
                                                                A.f(cx)), '#5a8fd6', '#2b4f86', 2.5)
    b += A.line([(cx, 88), (cx, 98)], '#2b4f86', 2.5)
    b += A.outlined_text('TALMIQ', cx, 108, 24, '#2b4f86', edge='#ffffff', anchor='middle', sw=4.6, edge_extra=2)
    b += A.circle(cx + A.text_width('TALMIQ', 24) / 2 + 9, 128, 3.5, '#e8732c', stroke=None)
    return w, h, d, b


def app_icon():
    w, h = 128, 128
    d = A.radgrad('iconbg', [(0, '#5e93d8'), (1, '#2b4f86')])
    b = A.circle(64, 64, 60, None, A.OUT, 3, extra='fill="url(#iconbg)"')
    b += A.circle(64, 64, 52, None, A.GOLD, 5)
    b += A.circle(64, 64, 52, None, A.GOLD_D, 1.5, extra='stroke-dasharray="5 4"')
    b += A.legionary_medallion(64, 64, 47, '#9fd2f0', ring='#2b4f86', sw=2)
    return w, h, d, b


# toolbar icons: drawn on a 42-unit square, each a rounded tile of its own colour
def _tile(fill, edge):
    return A.rect(2, 2, 38, 38, fill, edge, 2, rx=8)


def icon_music():
    """Music on and off: a golden lyre."""
    b = _tile('#fde9a8', '#c9912a')
    arms = 'M15 30 C8 26 6 18 10 13 C12 10 12 8 10 6 M27 30 C34 26 36 18 32 13 C30 10 30 8 32 6'
    b += A.path(arms, None, A.OUT, 6) + A.path(arms, None, A.GOLD, 3.6)
    b += A.line([(9, 12), (33, 12)], A.OUT, 4.2) + A.line([(9, 12), (33, 12)], A.WOOD, 2.2)
    for x in (17, 21, 25):
        b += A.line([(x, 12.5), (x, 29)], A.OUT, 1.1)
    b += A.rect(11, 28, 20, 7, A.WOOD, A.OUT, 1.6, rx=2.5)
    b += A.circle(21, 31.5, 1.6, A.GOLD, stroke=None)
    return 42, 42, '', b


def icon_music_choice():
    """Music choice: a scroll with notes on it."""
    b = _tile('#d9ecff', '#3f6fb5')
    b += A.rect(9, 9, 24, 25, A.CREAM, A.OUT, 1.6, rx=2)
    b += A.rect(6, 6, 30, 5, A.WOOD, A.OUT, 1.4, rx=2.5) + A.rect(6, 32, 30, 5, A.WOOD, A.OUT, 1.4, rx=2.5)
    b += A.ellipse(15, 26, 3.2, 2.4, A.RED, A.OUT, 1) + A.line([(18, 26), (18, 14), (27, 12), (27, 23)], A.OUT, 1.6)
    b += A.ellipse(24, 23, 3.2, 2.4, A.RED, A.OUT, 1)
    return 42, 42, '', b


def icon_help():
    b = _tile('#d8f2d0', '#4f8f3a')
    b += A.circle(21, 21, 14, A.GOLD, A.OUT, 1.8)
    b += A.strokes_text('?', 21, 13, 17, A.BLUE_D, sw=3.4, anchor='middle')
    return 42, 42, '', b


def icon_close_menu():
    """Leave the program: an open door in an arched doorway."""
    b = _tile('#ffd9cf', '#b24e2c')
    b += A.path('M9 37 L9 16 A12 12 0 0 1 33 16 L33 37 Z', A.STONE, A.OUT, 1.6)
    b += A.path('M13 37 L13 17 A8 8 0 0 1 29 17 L29 37 Z', '#fff2b0', A.OUT, 1.4)
    b += A.path('M13 37 L13 17 L22 21 L22 39 Z', A.WOOD, A.OUT, 1.5)
    b += A.circle(19.5, 29, 1.4, A.GOLD, A.OUT, 0.6)
    b += A.line([(6, 37.5), (36, 37.5)], A.OUT, 1.8)
    return 42, 42, '', b


def icon_close():
    """Back to the menu: a curved arrow home."""
    b = _tile('#e3dcff', '#6a55b0')
    b += A.path('M33 30 Q33 15 18 15', None, A.OUT, 7)
    b += A.path('M33 30 Q33 15 18 15', None, A.GREEN, 4.4)
    b += A.poly([(19, 6), (8, 15), (19, 24)], A.GREEN, A.OUT, 1.6)
    b += A.place(A.poly([(-7, 0), (0, -6), (7, 0)], A.TERRA, A.OUT, 1.2) + A.rect(-5, 0, 10, 7, A.CREAM, A.OUT, 1.2), 14, 30, 1.0)
    return 42, 42, '', b


def icon_info():
    b = _tile('#d9ecff', '#3f6fb5')
    b += A.circle(21, 21, 14, '#3f6fb5', A.OUT, 1.8)
    b += A.circle(21, 13.5, 2.6, WHITE, stroke=None)
    b += A.line([(21, 19), (21, 30)], WHITE, 4)
    b += A.line([(17.5, 19.5), (21, 19.5)], WHITE, 2.4) + A.line([(17, 30.5), (25, 30.5)], WHITE, 2.4)
    return 42, 42, '', b


def icon_settings():
    """Settings: a bronze cog wheel."""
    b = _tile('#f1e4d0', '#a8693a')
    teeth = ''
    for i in range(8):
        a = i * 45
        teeth += A.group(A.rect(-3.4, -15.5, 6.8, 7, A.GOLD_D, A.OUT, 1.3, rx=1), 'translate(21 21) rotate(%d)' % a)
    b += teeth + A.circle(21, 21, 10.5, A.GOLD_D, A.OUT, 1.5) + A.circle(21, 21, 7.8, A.GOLD, None)
    b += A.circle(21, 21, 3.6, '#f1e4d0', A.OUT, 1.3)
    return 42, 42, '', b


def hand_cursor():
    """The pointing hand; the fingertip is the hot spot at (12, 1)."""
    d = ('M12 1 C10.4 1 9.5 2.2 9.5 3.6 L9.5 15 L8.3 13.8 C7 12.5 5 12.6 4.2 13.8 C3.5 14.8 3.8 16 4.6 17 '
         'L10 24.5 C11.5 26.8 13.4 28.5 16.4 28.5 L21.5 28.5 C25.2 28.5 27 26 27 22.5 L27 15.6 '
         'C27 14.3 26 13.4 24.8 13.4 C23.8 13.4 23 14 22.8 14.8 C22.6 13.5 21.6 12.6 20.4 12.6 C19.2 12.6 18.4 13.3 18.1 14.2 '
         'C17.8 12.9 16.9 12 15.6 12 C15.2 12 14.8 12.1 14.5 12.3 L14.5 3.6 C14.5 2.2 13.6 1 12 1 Z')
    b = A.path(d, WHITE, '#000000', 1.3)
    b += A.line([(18.1, 14.2), (18.1, 19)], '#000000', 1) + A.line([(22.8, 14.8), (22.8, 19)], '#000000', 1)
    b += A.line([(14.5, 12.3), (14.5, 19)], '#000000', 1)
    return 32, 32, '', b


def face_happy():
    b = A.circle(16, 16, 14.2, '#ffd83a', '#7a4a10', 1.6)
    b += A.ellipse(11.2, 12.5, 1.8, 2.4, '#3a2410', stroke=None) + A.ellipse(20.8, 12.5, 1.8, 2.4, '#3a2410', stroke=None)
    b += A.path('M9 18.5 Q16 26 23 18.5', None, '#3a2410', 2)
    b += A.ellipse(8, 18, 2, 1.2, '#f4a15a', stroke=None) + A.ellipse(24, 18, 2, 1.2, '#f4a15a', stroke=None)
    return 32, 32, '', b


def face_sad():
    b = A.circle(16, 16, 14.2, '#ffd83a', '#7a4a10', 1.6)
    b += A.ellipse(11.2, 13, 1.8, 2.4, '#3a2410', stroke=None) + A.ellipse(20.8, 13, 1.8, 2.4, '#3a2410', stroke=None)
    b += A.path('M8.6 9.2 L13 8.2 M23.4 9.2 L19 8.2', None, '#3a2410', 1.4)
    b += A.path('M9.5 24 Q16 17.5 22.5 24', None, '#3a2410', 2)
    b += A.path('M22.6 16 Q24.4 19 22.6 20.2 Q20.8 19 22.6 16 Z', '#5db4ee', '#2d74a8', 0.6)
    return 32, 32, '', b


def mark_check():
    b = A.path('M4 17 L12.5 26 L28 6', None, '#1f5f16', 7.2)
    b += A.path('M4 17 L12.5 26 L28 6', None, '#3fbf2a', 4.6)
    return 32, 32, '', b


def mark_cross():
    b = A.path('M7 7 L25 25 M25 7 L7 25', None, '#7a1010', 7.2)
    b += A.path('M7 7 L25 25 M25 7 L7 25', None, '#e2322a', 4.6)
    return 32, 32, '', b
