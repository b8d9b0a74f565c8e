#pragma once
// Plays short WAV cues of the data folder once, in the background, overlapping freely.

#include "cue_rule.h"

#include <QString>

#include <vector>

struct Mix_Chunk;

namespace platform {

// A cue that reached a mixer channel.
struct StartedCue {
    QString file_name;
    int channel = -1;
};

class CuePlayer {
public:
    explicit CuePlayer(QString data_folder);
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Starts `file_name` (under the data folder) once and returns at once, unless the rule is
    // obeys_mute and `muted` is set. The file is read afresh on every play. A missing or bad
    // file, one that is no regular file or is over 16 MB, a mixer that is not open or no free
    // channel drops the cue without a word.
    void play(const QString& file_name, CueRule rule, bool muted);

    // Every cue asked for, in order, whether it sounded or not.
    const std::vector<QString>& requested() const { return requested_; }
    // The cues that actually started, in order.
    const std::vector<StartedCue>& started() const { return started_; }
    // Sounds still held in memory; finished ones are released at the next play.
    int chunks_held() const;

private:
    void release_finished_chunks();
    void start(const QString& file_name);

    QString data_folder_;
    std::vector<QString> requested_;
    std::vector<StartedCue> started_;
    // The sound this player started on each channel, until it is released.
    std::vector<Mix_Chunk*> chunk_on_channel_;
};

}  // namespace platform
