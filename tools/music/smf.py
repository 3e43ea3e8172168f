# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Writes Standard MIDI Files (format 1) from simple event lists."""

import struct

PPQ = 480  # ticks per quarter note


def vlq(value):
    """Variable-length quantity as used for delta times and meta lengths."""
    if value < 0:
        raise ValueError("negative delta time")
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """One MTrk chunk: events are (tick, order, bytes); order breaks ties at one tick."""

    def __init__(self, name):
        self.events = []
        self.meta(0, 0x03, name.encode("latin-1"))

    def add(self, tick, data, order=5):
        self.events.append((int(tick), order, bytes(data)))

    def meta(self, tick, kind, payload, order=0):
        self.add(tick, bytes([0xFF, kind]) + vlq(len(payload)) + payload, order)

    def tempo(self, tick, bpm):
        micros = round(60_000_000 / bpm)
        self.meta(tick, 0x51, micros.to_bytes(3, "big"), order=1)

    def time_signature(self, tick, num, den):
        power = den.bit_length() - 1
        clocks = 24 * 4 // den * (3 if num % 3 == 0 and num > 3 else 1)
        self.meta(tick, 0x58, bytes([num, power, clocks, 8]), order=1)

    def key_signature(self, tick, sharps, minor):
        self.meta(tick, 0x59, bytes([sharps & 0xFF, 1 if minor else 0]), order=1)

    def program(self, tick, channel, program):
        self.add(tick, [0xC0 | channel, program], order=2)

    def control(self, tick, channel, controller, value, order=3):
        self.add(tick, [0xB0 | channel, controller, max(0, min(127, value))], order)

    def note(self, start, length, channel, pitch, velocity):
        if not 0 <= pitch <= 127:
            raise ValueError(f"pitch {pitch} out of range")
        velocity = max(1, min(127, int(round(velocity))))
        end = start + max(1, int(length))
        # A note-off sorts before a note-on at the same tick so repeated notes re-strike.
        self.add(start, [0x90 | channel, pitch, velocity], order=6)
        self.add(end, [0x80 | channel, pitch, 0], order=4)

    def end_tick(self):
        return max((tick for tick, _, _ in self.events), default=0)

    def chunk(self, end_tick=None):
        events = sorted(self.events, key=lambda e: (e[0], e[1]))
        last = end_tick if end_tick is not None else self.end_tick()
        body = bytearray()
        now = 0
        for tick, _, data in events:
            body += vlq(tick - now) + data
            now = tick
        body += vlq(max(0, last - now)) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks, tail_ticks=0):
    """Writes all tracks as one format-1 file; every track ends at the same tick."""
    end = max(track.end_tick() for track in tracks) + tail_ticks
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    data += b"".join(track.chunk(end) for track in tracks)
    with open(path, "wb") as handle:
        handle.write(data)
    return end
