#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Writes the SVG sources of every Vorsani picture and renders them to the files the
program loads.

    build.py svg      writes tools/art/src/*.svg from scenes.py
    build.py render   renders tools/art/src/*.svg into assets/Beeld and shell/resources
    build.py check    draws the menu background with its buttons on top, for a look

Needs rsvg-convert (librsvg2-bin) and Pillow (python3-pil), run with Debian's /usr/bin/python3.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
SRC = os.path.join(HERE, 'src')
sys.path.insert(0, HERE)

import artlib  # noqa: E402
import scenes as S  # noqa: E402

BEELD = 'assets/Beeld'
RES = 'shell/resources'
ICONS = 'packaging/icons/hicolor'

# source name, scene, [(output file, width, height)], options
# Beeld pictures are twice the pixel size of their area (area twips / 15), for sharp
# high-density screens.
PICTURES = [
    ('menu', S.menu_background, [(BEELD + '/vorsani1.gif', 1602, 1122)], {}),
    ('richting', S.direction_background, [(BEELD + '/rome2.jpg', 1596, 1124)], {}),
    ('afscheid', S.farewell, [(BEELD + '/vorsani4.gif', 754, 1090)], {}),
    ('oefening1', S.exercise1_right, [(BEELD + '/rome.jpg', 978, 1122)], {}),
    ('wastablet', S.exercise_small, [(BEELD + '/vorsani2.gif', 290, 386)], {}),
    ('kamp', S.exercise4_camp, [(BEELD + '/romein1.gif', 962, 1090)], {}),
    ('haven', S.exercise4_harbour, [(BEELD + '/romein2.gif', 962, 1090)], {}),
    ('markt', S.exercise4_market, [(BEELD + '/romein3.gif', 962, 1090)], {}),
    ('zuilen', S.pale_column, [(BEELD + '/romeinen1.gif', 552, 766)], {'pale': 0.5}),
    ('helm', S.pale_helmet, [(BEELD + '/romeinen2.gif', 552, 766)], {'pale': 0.55}),
    ('munten', S.pale_coins, [(BEELD + '/romeinen3.gif', 552, 766)], {'pale': 0.6}),
    ('tempel', S.pale_temple, [(BEELD + '/romeinen4.gif', 552, 766)], {'pale': 0.5}),
    ('boog', S.pale_arch, [(BEELD + '/romeinen5.gif', 552, 766)], {'pale': 0.5}),
    ('memo_arena', S.mem_colosseum, [(BEELD + '/vorsani1.jpg', 1090, 866)], {}),
    ('memo_soldaat', S.mem_legionary, [(BEELD + '/vorsani2.jpg', 1090, 866)], {}),
    ('memo_schip', S.mem_galley, [(BEELD + '/vorsani3.jpg', 1090, 866)], {}),
    ('memo_mozaiek', S.mem_mosaic, [(BEELD + '/vorsani4.jpg', 1090, 866)], {}),
    ('memo_markt', S.mem_market, [(BEELD + '/vorsani5.jpg', 1090, 866)], {}),
    ('memo_tempel', S.mem_temple, [(BEELD + '/vorsani6.jpg', 1090, 866)], {}),
    ('memo_zijkant', S.memory_side, [(BEELD + '/vorsani3.gif', 482, 1014)], {}),
    ('kaart_rug', S.card_back, [(BEELD + '/soldaat2.gif', 274, 290)], {}),
    ('kaart_voor', S.card_face, [(BEELD + '/kaart2.gif', 274, 290)], {}),
    ('regels', S.info_start, [(BEELD + '/rome3.jpg', 1042, 914)], {}),
    # The splash shows the logo first thing: the plain one is its size at the designed scale, so
    # that starting decodes few pixels; the twin serves larger screens.
    ('logo', S.logo, [(RES + '/logo.png', 217, 145), (RES + '/logo@2x.png', 434, 290)], {}),
    # The windows' own icon (the menu entry and the desktop use the packaged ones).
    ('icoon', S.app_icon, [(RES + '/icon.png', 64, 64)]
     + [(ICONS + '/%dx%d/apps/be.talmiq.vorsani.png' % (n, n), n, n) for n in (16, 24, 32, 48, 64, 128, 256)], {}),
    ('muziek', S.icon_music, [(RES + '/toolbar/muziek.png', 42, 42), (RES + '/toolbar/muziek@2x.png', 84, 84)], {}),
    ('muziek2', S.icon_music_choice, [(RES + '/toolbar/muziek2.png', 42, 42), (RES + '/toolbar/muziek2@2x.png', 84, 84)], {}),
    ('help', S.icon_help, [(RES + '/toolbar/help.png', 42, 42), (RES + '/toolbar/help@2x.png', 84, 84)], {}),
    ('sluiten_menu', S.icon_close_menu, [(RES + '/toolbar/sluiten_menu.png', 42, 42),
                                         (RES + '/toolbar/sluiten_menu@2x.png', 84, 84)], {}),
    ('sluiten', S.icon_close, [(RES + '/toolbar/sluiten.png', 42, 42), (RES + '/toolbar/sluiten@2x.png', 84, 84)], {}),
    ('info', S.icon_info, [(RES + '/toolbar/info.png', 42, 42), (RES + '/toolbar/info@2x.png', 84, 84)], {}),
    ('instellen', S.icon_settings, [(RES + '/toolbar/instellen.png', 42, 42), (RES + '/toolbar/instellen@2x.png', 84, 84)], {}),
    ('hand', S.hand_cursor, [(RES + '/hand.png', 32, 32)], {}),
    ('goed', S.face_happy, [(RES + '/goed.png', 32, 32), (RES + '/goed@2x.png', 64, 64)], {}),
    ('fout', S.face_sad, [(RES + '/fout.png', 32, 32), (RES + '/fout@2x.png', 64, 64)], {}),
    ('vinkje', S.mark_check, [(RES + '/vinkje.png', 32, 32), (RES + '/vinkje@2x.png', 64, 64)], {}),
    ('kruis', S.mark_cross, [(RES + '/kruis.png', 32, 32), (RES + '/kruis@2x.png', 64, 64)], {}),
]

PALE_TINT = (255, 250, 238)


def write_svgs(only=None):
    os.makedirs(SRC, exist_ok=True)
    for name, scene, _outs, _opts in PICTURES:
        if only and name not in only:
            continue
        w, h, defs, body = scene()
        with open(os.path.join(SRC, name + '.svg'), 'w') as fh:
            fh.write(artlib.svg_doc(w, h, body, defs))


def rasterise(svg, w, h):
    from PIL import Image
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, 'out.png')
        subprocess.run(['rsvg-convert', '-w', str(w), '-h', str(h), '-o', png, svg], check=True)
        img = Image.open(png)
        img.load()
        return img.convert('RGBA')


def save(img, out, opts):
    from PIL import Image
    path = os.path.join(ROOT, out)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    ext = os.path.splitext(out)[1].lower()
    if ext == '.png':
        img.save(path, 'PNG', optimize=True)
        return
    flat = Image.new('RGB', img.size, (255, 255, 255))
    flat.paste(img, mask=img.split()[3])
    if opts.get('pale'):
        # text is written over these, so they are washed out towards a warm white
        flat = Image.blend(flat, Image.new('RGB', flat.size, PALE_TINT), opts['pale'])
    if ext == '.jpg':
        flat.save(path, 'JPEG', quality=85, optimize=True, subsampling=0)
    elif ext == '.gif':
        pal = flat.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        pal.save(path, 'GIF', optimize=True)
    else:
        raise SystemExit('unknown picture type: ' + out)


def render(only=None):
    for name, _scene, outs, opts in PICTURES:
        if only and name not in only:
            continue
        svg = os.path.join(SRC, name + '.svg')
        for out, w, h in outs:
            save(rasterise(svg, w, h), out, opts)
            print('%-40s %5d x %-5d' % (out, w, h))


def check(target):
    """The menu background at screen size with the five buttons and the toolbar strip."""
    from PIL import Image, ImageDraw
    img = Image.open(os.path.join(ROOT, BEELD, 'vorsani1.gif')).convert('RGB').resize((801, 561), Image.LANCZOS)
    d = ImageDraw.Draw(img)
    tw = lambda v: round(v / 15)  # noqa: E731
    colours = ['#FFFF00', '#00FF00', '#00FFFF', '#C0C0FF', '#FFC0FF']
    for i, c in enumerate(colours):
        y = 240 + 720 * i
        d.rectangle([tw(9840), tw(y), tw(9840 + 2055), tw(y + 615)], fill=c, outline='#000000')
    d.rectangle([tw(240), tw(7440), tw(3975), tw(7440 + 855)], fill='#FFFFC0')
    d.text((tw(7080), tw(240)), 'Maak een keuze :', fill='#000000')
    for i in range(5):
        d.rectangle([tw(360 + 720 * i), tw(7560), tw(360 + 720 * i + 630), tw(8190)], outline='#808080')
    img.save(target)
    print(target)


if __name__ == '__main__':
    cmd = sys.argv[1] if len(sys.argv) > 1 else 'all'
    only = set(sys.argv[2:]) or None
    if cmd in ('svg', 'all'):
        write_svgs(only)
    if cmd in ('render', 'all'):
        render(only)
    if cmd == 'check':
        check(sys.argv[2] if len(sys.argv) > 2 else '/tmp/menu_check.png')
