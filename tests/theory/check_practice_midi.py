#!/usr/bin/env python3
"""Reads the practice run's MIDI file with an independent reader (mido) and checks it."""
import subprocess
import sys
import tempfile

import mido

writer = sys.argv[1]
with tempfile.TemporaryDirectory() as folder:
    path = folder + "/run.mid"
    subprocess.run([writer, path], check=True)
    song = mido.MidiFile(path)

assert song.type == 0, song.type
assert len(song.tracks) == 1
tempos = [m.tempo for m in song.tracks[0] if m.type == "set_tempo"]
assert tempos == [500000], tempos  # 120 BPM
programs = [(m.channel, m.program) for m in song.tracks[0] if m.type == "program_change"]
assert programs == [(0, 24)], programs  # General MIDI 25, a nylon-string guitar

now = 0.0
guitar, clicks, velocities = [], [], []
for message in song:  # times in seconds, as a player would play them
    now += message.time
    if message.type == "note_on" and message.velocity > 0:
        if message.channel == 9:
            clicks.append((round(now, 6), message.note))
        else:
            guitar.append((round(now, 6), message.note))
            velocities.append(message.velocity)

assert [t for t, _ in clicks] == [0.0, 0.5, 1.0, 1.5], clicks
# C3 E3 D3 F3 ... A3 C4, then down from B3 G3 so that each third starts on a beat.
expected = [48, 52, 50, 53, 52, 55, 53, 57, 55, 59, 57, 60,
            59, 55, 57, 53, 55, 52, 53, 50, 52, 48]
assert [n for _, n in guitar] == expected, guitar
assert [t for t, _ in guitar] == [round(2.0 + 0.25 * i, 6) for i in range(len(expected))], guitar
# Two notes to the beat: the first of each beat accented.
assert velocities == [112, 96] * (len(expected) // 2), velocities
print("practice MIDI file read back: %d notes, %d clicks" % (len(guitar), len(clicks)))
