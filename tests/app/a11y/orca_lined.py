# Starts Orca (/usr/bin/orca, same arguments) with its debug log written line by line, so the log
# can be read while Orca runs (Orca itself writes it through an 8 KiB buffer), and with no speech
# server.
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
sys.argv[0] = '/usr/bin/orca'
runpy.run_path('/usr/bin/orca', run_name='__main__')
