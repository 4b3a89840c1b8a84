#!/usr/bin/env python3
"""Prints what an independent MIDI reader (mido) finds in a file, as JSON: the tempi, and
every note-on with its time in seconds, channel, key and velocity."""
import json
import sys

import mido

song = mido.MidiFile(sys.argv[1])
now = 0.0
notes = []
for message in song:  # times in seconds, as a player would play them
    now += message.time
    if message.type == "note_on" and message.velocity > 0:
        notes.append([round(now, 6), message.channel, message.note, message.velocity])
print(json.dumps({
    "type": song.type,
    "ticksPerBeat": song.ticks_per_beat,
    "tempi": [m.tempo for track in song.tracks for m in track if m.type == "set_tempo"],
    "programs": [[m.channel, m.program] for track in song.tracks for m in track
                 if m.type == "program_change"],
    "notes": notes,
}))
