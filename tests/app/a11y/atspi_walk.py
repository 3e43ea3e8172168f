#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""What a screen reader finds in the real program: its screens' accessible trees and the events
they send, read over the AT-SPI bus. Run inside session.sh (a private screen, session bus and
accessibility bus).

    atspi_walk.py PROGRAM            the checks; exit 1 when one that must hold fails
    atspi_walk.py PROGRAM --dump     also print every screen's tree and the events seen

With Orca beside it, slowly, to read what Orca says at each step:
    VORSANI_A11Y_PAUSE=4 session.sh --orca orca.log -- atspi_walk.py PROGRAM
    grep 'SPEECH OUTPUT' orca.log

Two kinds of checks: MUST ones fail the run; PENDING ones are reported as "expected failure"
while they fail and as "now holds" once they pass (then move them to MUST). A change a screen
reader presents is an event it speaks: a notification becoming visible with the words as its name,
focus arriving on an object that carries them, or an announcement.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

EVENTS = [
    'object:property-change:accessible-name',
    'object:property-change:accessible-description',
    'object:state-changed:focused',
    'object:state-changed:showing',
    'object:text-changed',
    'object:announcement',
    'window:activate',
]

# Roles a focusable control may have: what a screen reader can present as something to operate.
CONTROL_ROLES = {
    'push button', 'toggle button', 'check box', 'radio button', 'combo box', 'text',
    'password text', 'spin button', 'slider', 'link', 'list', 'list item', 'menu item', 'table',
    'table cell', 'page tab', 'tree', 'tree item', 'scroll bar',
}
WINDOW_ROLES = {'frame', 'dialog', 'window', 'alert'}
PRESSABLE_ROLES = {'push button', 'toggle button', 'link', 'check box', 'radio button'}
# Seconds to wait after each press or key, so a screen reader running beside (Orca, which reads
# a busy bus slowly) keeps up and its log shows what it says at each step.
PAUSE = float(os.environ.get('VORSANI_A11Y_PAUSE', '0'))


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def safe(call, default=None):
    try:
        return call()
    except Exception:  # objects vanish while a screen closes
        return default


def states(obj):
    return {pyatspi.stateToString(s) for s in safe(lambda: obj.getState().getStates(), [])}


def actions(obj):
    action = safe(obj.queryAction)
    if not action:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(obj):
    return '%s %r desc=%r states=[%s] actions=%s' % (
        safe(obj.getRoleName, '?'), safe(lambda: obj.name, ''), safe(lambda: obj.description, ''),
        ' '.join(sorted(states(obj))), actions(obj))


def walk(obj, depth=0):
    yield obj, depth
    for child in safe(lambda: list(obj), []):
        if child is not None:
            yield from walk(child, depth + 1)


def reads(caption, want):
    """Scrolling captions rotate: a caption reads `want` when it turns up in it read round."""
    return want in caption + caption


class Program:
    def __init__(self, path):
        self.path = os.path.abspath(path)
        self.events = []
        self.listener = lambda e: self.events.append(e)
        pyatspi.Registry.registerEventListener(self.listener, *EVENTS)
        self.process = subprocess.Popen([self.path], cwd=os.path.dirname(self.path),
                                        stdin=subprocess.DEVNULL)
        self.app = self.wait(self.find_app, 20, 'the program on the accessibility bus')

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and safe(app.get_process_id) == self.process.pid:
                return app
        return None

    def wait(self, find, seconds, what):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            found = safe(find)
            if found:
                return found
            if self.process.poll() is not None:
                raise SystemExit('FAIL: the program ended while waiting for %s' % what)
            pump(0.1)
        raise SystemExit('FAIL: no %s after %d s' % (what, seconds))

    def windows(self):
        return [w for w in safe(lambda: list(self.app), []) if w is not None and 'showing' in states(w)]

    def window(self, caption, seconds=10, holding=None):
        """The showing window whose caption reads `caption` (and that holds a push button named
        `holding`, where captions alone do not tell screens apart)."""
        return self.wait(lambda: next((w for w in self.windows() if reads(w.name, caption)
                                       and (not holding or find(w, 'push button', holding))), None),
                         seconds, 'window "%s"' % caption)

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.listener, *EVENTS)
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()


def find(root, role=None, name=None, test=None):
    for obj, _ in walk(root):
        if role and safe(obj.getRoleName) != role:
            continue
        if name is not None and safe(lambda: obj.name) != name:
            continue
        if test and not test(obj):
            continue
        return obj
    return None


def press(obj):
    """Presses a control as switch access does (its Press action), else as the keyboard does."""
    names = actions(obj)
    if 'Press' in names:
        obj.queryAction().doAction(names.index('Press'))
    else:
        obj.queryComponent().grabFocus()
        pump(0.3)
        keys('space')
    pump(PAUSE)


def keys(*names):
    subprocess.run(['xdotool', 'key', '--delay', '60', *names], check=False)
    pump(PAUSE)


def typed(text):
    subprocess.run(['xdotool', 'type', '--delay', '40', text], check=False)
    pump(PAUSE)


class Report:
    def __init__(self, dump):
        self.dump = dump
        self.failed = []
        self.pending = []
        self.now_holds = []

    def must(self, what, problems):
        print('%s: %s' % ('ok' if not problems else 'FAIL', what))
        for p in problems:
            print('    ' + p)
        if problems:
            self.failed.append(what)

    def later(self, what, problems):
        if problems:
            print('expected failure: %s' % what)
            for p in problems[:6]:
                print('    ' + p)
            self.pending.append(what)
        else:
            print('now holds (make it a must): %s' % what)
            self.now_holds.append(what)

    def tree(self, title, window):
        if self.dump:
            print('--- tree of %s' % title)
            for obj, depth in walk(window):
                print('  ' * depth + describe(obj))

    def events(self, title, events):
        if self.dump:
            print('--- events after %s' % title)
            for e in events:
                print('  %s %s %r detail1=%s data=%r' % (e.type, safe(e.source.getRoleName, '?'),
                                                        safe(lambda: e.source.name, ''), e.detail1,
                                                        e.any_data if isinstance(e.any_data, str) else safe(lambda: e.any_data.name, e.any_data)))


def screen_problems(window):
    """Focusable objects without a name, and focusable objects whose role or actions do not fit."""
    unnamed, roles = [], []
    for obj, _ in walk(window):
        st = states(obj)
        if obj == window or 'focusable' not in st or 'showing' not in st:
            continue
        role = safe(obj.getRoleName, '?')
        if not safe(lambda: obj.name, '').strip():
            unnamed.append(describe(obj))
        if role not in CONTROL_ROLES:
            roles.append('%s: a %s' % (obj.name, role))
        elif role in PRESSABLE_ROLES and not actions(obj):
            roles.append('%s: a %s without an action' % (obj.name, role))
    if safe(window.getRoleName) not in WINDOW_ROLES:
        roles.append('the screen "%s" is a %s' % (window.name, window.getRoleName()))
    return unnamed, roles


def spoken(events, text):
    """Whether an event a screen reader presents carried `text`: a notification shown, focus
    arriving on an object whose name or description holds it, or an announcement."""
    for e in events:
        source_name = safe(lambda: e.source.name, '') or ''
        source_desc = safe(lambda: e.source.description, '') or ''
        role = safe(e.source.getRoleName, '')
        if e.type.startswith('object:state-changed:showing') and e.detail1 and role == 'notification' \
                and text in source_name:
            return True
        if e.type.startswith('object:state-changed:focused') and e.detail1 \
                and (text in source_name or text in source_desc):
            return True
        if e.type.startswith('object:announcement') and text in str(e.any_data):
            return True
    return False


def main():
    program = sys.argv[1]
    report = Report('--dump' in sys.argv)
    app = Program(program)
    try:
        run(app, report)
        check_everything_said(app, report)
    finally:
        app.stop()
    print('pending: %d expected failures%s' % (len(report.pending), ''.join('\n  - ' + p for p in report.pending)))
    if report.now_holds:
        print('now holding: ' + '; '.join(report.now_holds))
    if report.failed:
        print('FAILED: ' + '; '.join(report.failed))
        return 1
    print('a11y walk passed')
    return 0


NUMERAL = re.compile(r'(?<![^\W\d_])[IVXLCDM]{2,}(?![^\W\d_])')


def unspaced_numerals(text):
    """The Roman numerals of two letters or more in `text` that a voice would read as a word."""
    return NUMERAL.findall(text or '')


def check_screen(app, report, title, window):
    pump(0.5)
    report.tree(title, window)
    unnamed, roles = screen_problems(window)
    report.must('%s: every focusable control has a name' % title, unnamed)
    report.must('%s: every focusable control has a role that fits and can be pressed' % title, roles)
    words = ['%s: %r' % (safe(obj.getRoleName, '?'), said)
             for obj, _ in walk(window) if 'showing' in states(obj)
             for said in (safe(lambda: obj.name, ''), safe(lambda: obj.description, ''))
             if unspaced_numerals(said)]
    report.must('%s: every numeral in a name or description is spelled' % title, words)


def check_everything_said(app, report):
    """No numeral that the screen reader was handed, in the whole walk, reads as a word."""
    said = []
    for e in app.events:
        texts = [str(e.any_data)] if e.type.startswith('object:announcement') else []
        if e.detail1 and (e.type.startswith('object:state-changed:focused')
                          or (e.type.startswith('object:state-changed:showing')
                              and safe(e.source.getRoleName, '') == 'notification')):
            texts += [safe(lambda: e.source.name, ''), safe(lambda: e.source.description, '')]
        said += [t for t in texts if unspaced_numerals(t)]
    report.must('the whole walk: every numeral spoken is spelled', sorted(set(said))[:10])


def since(app, start):
    return app.events[start:]


def run(app, report):
    prompt = app.window('JE NAAM IS ...', 20)
    check_screen(app, report, 'the name prompt', prompt)
    entry = app.wait(lambda: find(prompt, test=lambda o: 'focused' in states(o)), 5, 'the focused name box')
    report.must('the name prompt: the name box has the keyboard', [] if safe(entry.getRoleName) == 'text'
                else ['focus on ' + describe(entry)])
    typed('Testleerling')
    keys('Return')
    menu = app.window('VORSANI', 10, holding='Oefening 1')
    check_screen(app, report, 'the main menu', menu)

    for n in (1, 2, 3, 4):
        button = find(menu, 'push button', 'Oefening %d' % n)
        if not button:
            report.must('the main menu: a push button "Oefening %d"' % n, ['missing'])
            continue
        press(button)
        dialog = app.window('KIES WELKE OEFENINGEN')
        if n == 1:
            check_screen(app, report, 'the direction dialog', dialog)
        start = len(app.events)
        press(find(dialog, 'push button', test=lambda o: 'O.K' in o.name or 'Sluiten' in o.name or 'OK' in o.name)
              or find(dialog, 'push button'))
        screen = app.window('OEFENING  %d' % n)
        check_screen(app, report, 'exercise %d' % n, screen)
        if n in (1, 4):
            pump(1.0)  # said once the screen and its answer box have been read out
            question = find(screen, 'label', test=lambda o: ' : ' in o.name and not o.name.endswith(':'))
            text = question.name if question else ' : '
            report.must('exercise %d: the question is spoken when the screen opens' % n,
                        [] if spoken(since(app, start), text) else ['no event carries "%s"' % text])
        if n == 2:
            answer = find(screen, 'push button', test=lambda o: o.name.startswith('Antwoord') or
                          ('focused' in states(o)))
            if answer:
                start = len(app.events)
                press(answer)
                pump(0.5)
                gap = find(screen, test=lambda o: 'focused' in states(o))
                if gap:
                    press(gap)
                pump(1.0)
                report.events('placing an answer', since(app, start))
                report.must('exercise 2: a placement is spoken',
                            [] if spoken(since(app, start), ' in rij ') else ['no event carries "in rij"'])
        if n == 3:
            card = find(screen, test=lambda o: (o.name or '').startswith('rij '))
            if card:
                start = len(app.events)
                press(card)
                pump(1.0)
                report.events('turning a card', since(app, start))
                turned = [e for e in since(app, start) if spoken([e], '')]
                report.must('exercise 3: turning a card is spoken',
                             [] if turned else ['no notification, focus or announcement event'])
        report.events('exercise %d' % n, since(app, start))
        close = find(screen, test=lambda o: o.name == 'AFSLUITEN')
        if close:
            press(close)
        else:
            report.must('exercise %d: a control named to close the screen' % n, ['none found'])
            return
        menu = app.window('VORSANI', 10, holding='Oefening 1')

    help_icon = find(menu, 'push button', test=lambda o: o.name.startswith('HELP'))
    report.must('the main menu: a help icon as a push button', [] if help_icon else ['missing'])
    if help_icon:
        press(help_icon)
        readable = lambda o: 'Escape' in (o.description or '') and safe(o.queryText)
        help_text = app.wait(lambda: next((t for w in app.windows() for t in [find(w, test=readable)] if t), None),
                             10, 'the text of a help window')
        count = safe(lambda: help_text.queryText().characterCount, 0)
        report.must('a help window: its whole text is there to read', [] if count > 200 else
                    ['%d characters' % count])
        keys('Escape')
        pump(0.5)
        back = find(menu, test=lambda o: 'focused' in states(o))
        report.must('a help window: Escape gives the keyboard back to the screen behind',
                    [] if back else ['nothing on the menu has the keyboard'])

    rules = find(menu, 'push button', 'De regels')
    report.must('the main menu: a push button "De regels"', [] if rules else ['missing'])
    if rules:
        press(rules)
        info = app.window('DE  REGELS')
        check_screen(app, report, 'the information screen', info)
        # The converter shows while its button is hovered or reached with Tab.
        before = find(info, 'push button', 'Hulpmiddel')
        if before:
            before.queryComponent().grabFocus()
            pump(0.3)
            keys('Tab')
            pump(0.5)
        number = find(info, 'text', test=lambda o: 'showing' in states(o))
        convert = find(info, 'push button', 'Zet het getal om')
        if number and convert:
            safe(lambda: number.queryComponent().grabFocus())
            pump(0.3)
            typed('1999')
            start = len(app.events)
            press(convert)
            pump(1.0)
            report.events('converting 1999', since(app, start))
            report.must('the converter: the result is spoken',
                         [] if spoken(since(app, start), 'M C M X C I X') else ['no event carries "M C M X C I X"'])
        else:
            report.must('the information screen: the converter\'s number box and button', ['missing'])
    pump(0.3)


if __name__ == "__main__":
    sys.exit(main())
