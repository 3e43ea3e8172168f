#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Where the real program's controls are on the screen, as its accessibility tree (AT-SPI) gives
them, so that the desktop walk clicks where the program itself put them. Run inside
tests/app/a11y/session.sh, beside the program.

    where.py PID                  answers questions on standard input, one answer a line
    where.py PID dump CAPTION     prints that screen's tree with every place, to write a walk step

A question is one line of fields separated by tabs: the screen's caption (the window named so,
else the one with the shortest name that holds it: an exercise rather than its help window), then
what is wanted there. NAME is a control's whole name, or with a leading ~ a regular expression the
whole name must match; an empty ROLE is any role.

    window                   the window itself (its inner area, as the program sees it)
    area                     the play area (the window's first filler)
    ROLE  NAME  [N]          the Nth (from 1, default 1) showing control of that role and name
    name  ROLE  NAME  [N]    that control's name
    count ROLE  NAME         how many such controls show
    span  ROLE  NAME         the rectangle round all of them
    below ROLE  NAME         what lies below that control inside the control that holds it: from
                             its lower edge to the holder's, as wide as the holder

The answer is "X Y W H", the screen rectangle in pixels (or the name, or the count); "none" when
there is no such screen or control (yet).
"""
import re
import sys

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402


def safe(call, default=None):
    try:
        return call()
    except Exception:  # objects vanish while a screen closes
        return default


def showing(obj):
    return safe(lambda: obj.get_state_set().contains(Atspi.StateType.SHOWING), False)


def walk(obj):
    for i in range(safe(obj.get_child_count, 0)):
        child = safe(lambda: obj.get_child_at_index(i))
        if child is None or not showing(child):
            continue
        yield child
        yield from walk(child)


class Program:
    def __init__(self, pid):
        self.pid = pid
        self.app = None

    def application(self):
        if self.app is not None and safe(self.app.get_process_id) == self.pid:
            return self.app
        desktop = Atspi.get_desktop(0)
        for i in range(safe(desktop.get_child_count, 0)):
            app = safe(lambda: desktop.get_child_at_index(i))
            if app is not None and safe(app.get_process_id) == self.pid:
                # Read afresh every time: the walk asks between its clicks, without listening to
                # the events that would keep a cache up to date.
                app.set_cache_mask(Atspi.Cache.NONE)
                self.app = app
                return app
        return None

    def window(self, caption):
        app = self.application()
        if app is None:
            return None
        want = caption.strip()
        holding = []
        for i in range(safe(app.get_child_count, 0)):
            window = safe(lambda: app.get_child_at_index(i))
            if window is None or not showing(window):
                continue
            name = (safe(window.get_name, '') or '').strip()
            if name == want:
                return window
            if want in name:
                holding.append((len(name), i, window))
        return min(holding, key=lambda h: h[:2])[2] if holding else None


def extents(obj):
    r = safe(lambda: obj.get_extents(Atspi.CoordType.SCREEN))
    return None if r is None or r.width <= 0 or r.height <= 0 else (r.x, r.y, r.width, r.height)


def rect(obj):
    r = extents(obj)
    return r and '%d %d %d %d' % r


def matches(obj, role, name):
    if role and safe(obj.get_role_name) != role:
        return False
    got = safe(obj.get_name, '') or ''
    return bool(re.fullmatch(name[1:], got)) if name.startswith('~') else got == name


def answer(program, fields):
    window = program.window(fields[0])
    if window is None:
        return 'none'
    what = fields[1:]
    if what == ['window']:
        return rect(window) or 'none'
    if what == ['area']:
        area = next((o for o in walk(window) if safe(o.get_role_name) == 'filler'), None)
        return (area and rect(area)) or 'none'
    kind = what[0] if what and what[0] in ('name', 'count', 'span', 'below') else ''
    args = what[1:] if kind else what
    role, name = (args + ['', ''])[:2]
    nth = int(args[2]) if len(args) > 2 and args[2] else 1
    found = [o for o in walk(window) if matches(o, role, name)]
    if kind == 'count':
        return str(len(found))
    if kind == 'span':
        boxes = [b for b in map(extents, found) if b]
        if not boxes:
            return 'none'
        left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
        right, bottom = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
        return '%d %d %d %d' % (left, top, right - left, bottom - top)
    index = nth - 1
    if index >= len(found):
        return 'none'
    obj = found[index]
    if kind == 'name':
        return safe(obj.get_name, '') or ''
    if kind == 'below':
        mine, holder = extents(obj), extents(safe(obj.get_parent))
        if not mine or not holder or holder[1] + holder[3] <= mine[1] + mine[3]:
            return 'none'
        top = mine[1] + mine[3]
        return '%d %d %d %d' % (holder[0], top, holder[2], holder[1] + holder[3] - top)
    return rect(obj) or 'none'


def dump(program, caption):
    window = program.window(caption)
    if window is None:
        print('no screen "%s"' % caption)
        return
    print('%s %r %s' % (window.get_role_name(), window.get_name(), rect(window)))
    for obj in walk(window):
        depth, parent = 0, obj
        while parent is not None and parent != window:
            parent, depth = safe(parent.get_parent), depth + 1
        print('  ' * depth + '%s %r %s' % (safe(obj.get_role_name, '?'), safe(obj.get_name, ''), rect(obj)))


def main():
    program = Program(int(sys.argv[1]))
    if sys.argv[2:3] == ['dump']:
        dump(program, sys.argv[3])
        return 0
    context = GLib.MainContext.default()
    while True:
        line = sys.stdin.readline()
        if not line:
            break
        while context.pending():  # what the bus sent meanwhile, unread
            context.iteration(False)
        fields = line.rstrip('\n').split('\t')
        print(safe(lambda: answer(program, fields), 'none'), flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
