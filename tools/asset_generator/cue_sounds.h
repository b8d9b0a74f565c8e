// The short sound cues of the program, synthesised note by note.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace assets {

struct SoundFile {
    QString relative_path;
    QByteArray bytes;
};

// Every cue as a WAV file, each 0.1 to 0.6 seconds long and each with a sound of its own.
std::vector<SoundFile> cue_sounds();

}  // namespace assets
