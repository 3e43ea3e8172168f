#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""A keyboard walk through the real program, with Orca beside it: the name, two questions of
exercise 1 (one right, one wrong), exercise 2 placed and checked, exercise 3 until a pair and a
miss, the converter, and a help window read with say-all.

    session.sh --orca orca.log -- orca_walk.py PROGRAM [--check orca.log]
    grep 'SPEECH OUTPUT' orca.log

With --check it then reads what Orca said and fails (exit 1) when a Roman numeral of two letters
or more reached the voice as a word, or when exercises 2 and 3 did not tell their keys.

With --whole (by hand, some eight minutes; --whole=4 for exercise 4 alone) it plays a whole series
of ten questions of exercises 1 and 4 to their end message instead.
"""
import os
import re
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_walk import *  # noqa

P = 3.0
ROMAN = {'I': 1, 'V': 5, 'X': 10, 'L': 50, 'C': 100, 'D': 500, 'M': 1000}

def to_int(s):
    s = s.strip()
    if s.isdigit():
        return int(s)
    if not s or any(c not in ROMAN for c in s):
        return None
    total = 0
    for i, c in enumerate(s):
        v = ROMAN[c]
        total += -v if i + 1 < len(s) and ROMAN[s[i + 1]] > v else v
    return total

def to_roman(n):
    out = ''
    for v, r in [(1000,'M'),(900,'CM'),(500,'D'),(400,'CD'),(100,'C'),(90,'XC'),(50,'L'),(40,'XL'),(10,'X'),(9,'IX'),(5,'V'),(4,'IV'),(1,'I')]:
        while n >= v:
            out += r; n -= v
    return out

def mark(t):
    print('=== ' + t, flush=True)

def focus_and(obj, *k):
    obj.queryComponent().grabFocus(); pump(0.5); keys(*k); pump(P)


def waiting_find(root, role, name, seconds=10):
    """find(), given the screen some seconds to build its tree."""
    for _ in range(int(seconds * 2)):
        found = find(root, role, name)
        if found:
            return found
        pump(0.5)
    raise SystemExit('no %s "%s"' % (role, name))

def main():
    app = Program(sys.argv[1])
    try:
        prompt = app.window('JE NAAM IS ...', 20); pump(P)
        mark('name'); typed('Anna'); pump(1); keys('Return'); pump(P)
        menu = app.window('VORSANI', 10, holding='Oefening 1'); pump(P)
        mark('exercise 1'); keys('Return'); pump(P); keys('Return'); pump(P + 2)
        screen = app.window('OEFENING  1')
        for q in range(2):
            question = find(screen, 'label', test=lambda o: ' : ' in o.name and not o.name.endswith(':'))
            num = question.name.rsplit(':', 1)[1].replace(' ', '')
            n = to_int(num)
            answer = to_roman(n) if num.isdigit() else str(n)
            typed(answer if q == 0 else 'X'); pump(1)
            keys('Return'); pump(P)      # Juist ?
            keys('Return'); pump(P)      # Volgende
        close = find(screen, test=lambda o: o.name == 'AFSLUITEN'); focus_and(close, 'Return')
        menu = app.window('VORSANI', 10, holding='Oefening 1'); pump(1)
        mark('exercise 2'); focus_and(find(menu, 'push button', 'Oefening 2'), 'Return'); keys('Return'); pump(P + 2)
        screen = app.window('OEFENING  2')
        for i in range(10):
            keys('space'); pump(1.5 if i > 1 else P); keys('space'); pump(1.5 if i > 1 else P)
        keys('space'); pump(P + 2)   # Juist ?
        keys('Return'); pump(P)
        close = find(screen, test=lambda o: o.name == 'AFSLUITEN'); focus_and(close, 'Return')
        menu = app.window('VORSANI', 10, holding='Oefening 1'); pump(1)
        mark('exercise 3'); focus_and(find(menu, 'push button', 'Oefening 3'), 'Return'); keys('Return'); pump(P + 2)
        screen = app.window('OEFENING  3')
        # Card c lies in row c % 3 and column c // 3; face down it is named by its place.
        place = lambda c: 'rij %d, kolom %d' % (c % 3 + 1, c // 3 + 1)
        cards = lambda: [find(screen, test=lambda o, c=c: o.name == place(c) or
                              (o.description or '').startswith(place(c) + ',')) for c in range(12)]
        faces = {}
        def turn(c):
            card = cards()[c]
            focus_and(card, 'Return')
            name = cards()[c].name if cards()[c] else ''
            return name.replace(' ', '') # a numeral is named letter by letter
        # first: a miss or pair at random, then find a known pair
        got_pair = got_miss = False
        tries = 0
        while not (got_pair and got_miss) and tries < 12:
            tries += 1
            known = None
            for a in faces:
                for b in faces:
                    if a < b and to_int(faces[a]) == to_int(faces[b]):
                        known = (a, b)
            if known and not got_pair:
                turn(known[0]); pump(0.5); turn(known[1]); pump(P); got_pair = True
                faces.pop(known[0]); faces.pop(known[1]); continue
            unknown = [c for c in range(12) if c not in faces and cards()[c] is not None and cards()[c].name.startswith('rij ')]
            a = unknown[0]
            faces[a] = turn(a)
            b = unknown[1]
            # read b's face while open
            card = cards()[b]; card.queryComponent().grabFocus(); pump(0.5); keys('Return'); pump(0.3)
            faces[b] = app.events and [e for e in app.events if 'showing' in e.type and safe(e.source.getRoleName) == 'notification']
            faces[b] = safe(lambda: faces[b][-1].source.name, '').split('  ')[0].split(' Juist')[0].split(' Fout')[0].replace(' ', '')
            pump(P)
            if to_int(faces[a]) == to_int(faces[b]):
                got_pair = True; faces.pop(a); faces.pop(b)
            else:
                got_miss = True
        close = find(screen, test=lambda o: o.name == 'AFSLUITEN'); focus_and(close, 'Return')
        menu = app.window('VORSANI', 10, holding='Oefening 1'); pump(1)
        mark('converter'); focus_and(find(menu, 'push button', 'De regels'), 'Return'); pump(P)
        info = app.window('DE  REGELS')
        focus_and(find(info, 'push button', 'Hulpmiddel'), 'Tab'); pump(1)
        typed('1999'); keys('Return'); pump(P + 1)
        mark('help'); focus_and(find(info, test=lambda o: o.name.startswith('HELP')), 'Return'); pump(P + 2)
        keys('KP_Add'); pump(25)
        keys('Escape'); pump(P)
    finally:
        app.stop()


def last_notification(app, since=0):
    """The words shown last after event `since`, a judgement of the memory game left out. Taken
    from the renaming events, which carry the words of that moment: the one notification object
    of a screen is renamed for every announcement."""
    names = [str(e.any_data) for e in app.events[since:]
             if e.type.startswith('object:property-change:accessible-name')
             and safe(e.source.getRoleName) == 'notification']
    names = [n for n in names if not n.startswith(('Juist!', 'Fout!'))]
    return names[-1] if names else ''


def series(app, title, pick):
    """Ten questions of exercise 1 or 4, each answered right, to the end message and Nog eens."""
    screen = app.window(title)
    for q in range(10):
        question = find(screen, 'label', test=lambda o: ' : ' in o.name and not o.name.endswith(':'))
        num = question.name.rsplit(':', 1)[1].replace(' ', '')
        n = to_int(num)
        pick(to_roman(n) if num.isdigit() else str(n))
        keys('Return'); pump(P)          # Juist ?
        keys('Return'); pump(P)          # Volgende, or the end message after the tenth
    app.window('ALLE OEFENINGEN GEMAAKT !', 10); pump(P)
    keys('Return'); pump(P)              # OK: Nog eens ? takes the keyboard
    return screen


def whole(app, only=None):
    """A whole series of exercises 1 and 4, each question answered right, by keys alone."""
    menu = app.window('VORSANI', 10, holding='Oefening 1'); pump(P)
    for n, title in ((1, 'OEFENING  1'), (4, 'OEFENING  4')):
        if only and n not in only:
            continue
        mark('exercise %d, a whole series' % n)
        focus_and(waiting_find(menu, 'push button', 'Oefening %d' % n), 'Return'); keys('Return'); pump(P + 2)
        if n == 1:
            def pick(answer):
                typed(answer); pump(1)
        else:
            def pick(answer):
                keys('Tab'); pump(1)     # from the answer box to the list
                for _ in range(4):
                    start = len(app.events)
                    keys('Down'); pump(1.5)
                    if last_notification(app, start).replace(' ', '') == answer:
                        break
                # Enter judges from the list; the keyboard then goes back to the answer box itself.
        screen = series(app, title, pick)
        close = find(screen, test=lambda o: o.name == 'AFSLUITEN'); focus_and(close, 'Return')
        menu = app.window('VORSANI', 10, holding='Oefening 1'); pump(1)


NUMERAL = re.compile(r'(?<![^\W\d_])[IVXLCDM]{2,}(?![^\W\d_])')
KEYS_TOLD = {
    'exercise 2': 'Spatie op een getal pakt het op',
    'exercise 3': 'Met de pijltjes ga je van kaartje naar kaartje',
}


def check(log, keys_told=True):
    """What Orca said: every numeral letter by letter, and (after the walk through every
    exercise) the keys of exercises 2 and 3."""
    speech = [line.split('SPEECH OUTPUT:', 1)[1] for line in open(log, encoding='utf-8', errors='replace')
              if 'SPEECH OUTPUT:' in line]
    problems = ['said as a word: %s' % line.strip() for line in speech if NUMERAL.search(line)]
    if keys_told:
        problems += ['%s does not tell its keys ("%s")' % (screen, words)
                     for screen, words in KEYS_TOLD.items() if not any(words in line for line in speech)]
    if len(speech) < 100:
        problems.append('Orca said little: %d lines' % len(speech))
    for p in problems:
        print('FAIL: ' + p)
    print('%d lines of speech, %s' % (len(speech), 'problems: %d' % len(problems) if problems else 'all spelled'))
    return 1 if problems else 0


whole_args = [a for a in sys.argv if a.startswith('--whole')]
if whole_args:
    # --whole plays both series; --whole=4 (or =1) only that one.
    only = {int(n) for n in whole_args[0].partition('=')[2].split(',') if n}
    app = Program(sys.argv[1])
    try:
        app.window('JE NAAM IS ...', 20); pump(P)
        typed('Anna'); pump(1); keys('Return'); pump(P)
        whole(app, only)
    finally:
        app.stop()
else:
    main()
if '--check' in sys.argv:
    sys.exit(check(sys.argv[sys.argv.index('--check') + 1], keys_told=not whole_args))
