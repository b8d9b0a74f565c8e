#pragma once
// Plays short WAV cues of the data folder once, in the background, overlapping freely.

#include "cue_rule.h"

#include <QString>

#include <thread>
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
    // The started cues halted before their end by a call on the player's thread, in order: a cue
    // put on a channel that still plays, a halt, a mixer closed under a playing cue.
    const std::vector<StartedCue>& cut_off() const { return cut_off_; }
    // Sounds still held in memory; finished ones are released at the next play.
    int chunks_held() const;

private:
    static void channel_stopped(int channel);
    void record_cut_off(int channel);
    void release_finished_chunks();
    void start(const QString& file_name);

    QString data_folder_;
    std::vector<QString> requested_;
    std::vector<StartedCue> started_;
    std::vector<StartedCue> cut_off_;
    // The mixer ends a cue that runs to its end on its own audio thread, and a cue it is told to
    // stop on the thread that tells it: a stop on this thread is a cut.
    std::thread::id thread_ = std::this_thread::get_id();
    // The sound this player started on each channel, until it is released.
    std::vector<Mix_Chunk*> chunk_on_channel_;
};

}  // namespace platform
