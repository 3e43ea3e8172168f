#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""A mouse for a Wayland compositor that has none: sway on no hardware has no input devices, so
its seat offers the programs no pointer, and what `swaymsg seat - cursor` does reaches no program.
This makes one virtual pointer (zwlr_virtual_pointer_manager_v1) and keeps it until it is stopped;
the seat then offers a pointer, and sway's own cursor commands move and click it.

    wayland_pointer.py READY_FILE      (WAYLAND_DISPLAY: a socket path, or a name in XDG_RUNTIME_DIR)

It writes READY_FILE once the pointer is there. The Wayland wire protocol is spoken directly: a
few requests, no library.
"""
import os
import socket
import struct
import sys

DISPLAY, REGISTRY, SYNC, SEAT, MANAGER, POINTER = 1, 2, 3, 4, 5, 6


def message(obj, opcode, payload=b''):
    return struct.pack('<II', obj, (8 + len(payload)) << 16 | opcode) + payload


def string(text):
    data = text.encode() + b'\0'
    return struct.pack('<I', len(data)) + data + b'\0' * (-len(data) % 4)


def events(sock):
    """Every event as (object, opcode, payload), as they come."""
    buffered = b''
    while True:
        while len(buffered) >= 8:
            obj, word = struct.unpack_from('<II', buffered)
            size = word >> 16
            if len(buffered) < size:
                break
            yield obj, word & 0xffff, buffered[8:size]
            buffered = buffered[size:]
        data = sock.recv(4096)
        if not data:
            return
        buffered += data


def main():
    path = os.environ['WAYLAND_DISPLAY']
    if not path.startswith('/'):
        path = os.path.join(os.environ['XDG_RUNTIME_DIR'], path)
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.connect(path)
    sock.sendall(message(DISPLAY, 1, struct.pack('<I', REGISTRY))  # get_registry
                 + message(DISPLAY, 0, struct.pack('<I', SYNC)))  # sync: done after the globals
    names = {}
    made = False
    for obj, opcode, payload in events(sock):
        if obj == REGISTRY and opcode == 0:  # global(name, interface, version)
            name, length = struct.unpack_from('<II', payload)
            names[payload[8:8 + length - 1].decode()] = name
        elif obj == SYNC and not made:
            if 'wl_seat' not in names or 'zwlr_virtual_pointer_manager_v1' not in names:
                print('no seat or no virtual pointers here', file=sys.stderr)
                return 1
            sock.sendall(
                message(REGISTRY, 0, struct.pack('<I', names['wl_seat']) + string('wl_seat')
                        + struct.pack('<II', 1, SEAT))
                + message(REGISTRY, 0, struct.pack('<I', names['zwlr_virtual_pointer_manager_v1'])
                          + string('zwlr_virtual_pointer_manager_v1') + struct.pack('<II', 1, MANAGER))
                + message(MANAGER, 0, struct.pack('<II', SEAT, POINTER)))  # create_virtual_pointer
            made = True
            with open(sys.argv[1], 'w') as ready:
                ready.write('ready\n')
        elif obj == DISPLAY and opcode == 0:  # error(object, code, message)
            print('Wayland error: %r' % payload, file=sys.stderr)
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
