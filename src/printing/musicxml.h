#pragma once

#include <QByteArray>
#include <QString>

#include "theory/notation.h"

namespace gamutor {

// A scale as a MusicXML 4.0 partwise score for notation programs: one guitar part on a
// treble clef an octave down, in 4/4.
struct MusicXmlScore {
    QString title; // "<ScaleName> in <key>"
    QString description; // shown under the title; none when empty
    theory::ScaleScore score;
};

QByteArray MusicXmlDocument(const MusicXmlScore& score);

} // namespace gamutor
