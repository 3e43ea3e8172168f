# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Starts Orca (/usr/bin/orca, same arguments) with its debug log written line by line, so the log
# can be read while Orca runs (Orca itself writes it through an 8 KiB buffer), with no speech
# server, and beside any other Orca of the user.
import builtins
import functools
import runpy
import sys

_open = builtins.open


def _lined_open(file, mode='r', buffering=-1, *args, **kwargs):
    if 'w' in mode and 'b' not in mode and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = functools.wraps(_open)(_lined_open)

# No speech server: speech stays on, so Orca decides and logs what it would say ("SPEECH OUTPUT"),
# but nothing is sent to speech-dispatcher, which needs a sound card and a user session.
import orca.settings  # noqa: E402

orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
# This Orca lives on a session and accessibility bus of its own: any other Orca of the same user
# (a developer's own screen reader) is none of its business. Orca would refuse to start beside
# one, or with --replace kill it; here it looks no further than itself.
sys.argv[0] = '/usr/bin/orca'
cli = runpy.run_path('/usr/bin/orca', run_name='orca_cli')
cli['main'].__globals__['otherOrcas'] = lambda: []
sys.exit(cli['main']())
