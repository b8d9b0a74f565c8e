#include "cue_player.h"

#include "regular_file.h"

#include <QDir>

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>

namespace platform {

namespace {

// Cues last seconds; the longest shipped one is about 1 MB.
constexpr qint64 max_cue_bytes = 16 * 1024 * 1024;

bool mixer_is_open() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// The player told of every stopped channel: the mixer has one such listener.
std::atomic<CuePlayer*> listening_player{nullptr};

}  // namespace

CuePlayer::CuePlayer(QString data_folder) : data_folder_(std::move(data_folder)) {
    listening_player = this;
    Mix_ChannelFinished(&CuePlayer::channel_stopped);
}

// Freeing a chunk first halts every channel that still plays it.
CuePlayer::~CuePlayer() {
    CuePlayer* self = this;
    if (listening_player.compare_exchange_strong(self, nullptr)) {
        Mix_ChannelFinished(nullptr);
    }
    for (Mix_Chunk* chunk : chunk_on_channel_) {
        Mix_FreeChunk(chunk);
    }
}

void CuePlayer::play(const QString& file_name, CueRule rule, bool muted) {
    requested_.push_back(file_name);
    if (rule == CueRule::obeys_mute && muted) {
        return;
    }
    release_finished_chunks();
    if (mixer_is_open()) {
        start(file_name);
    }
}

void CuePlayer::start(const QString& file_name) {
    // Read here rather than by the mixer, which would wait on a FIFO at the cue's name.
    const RegularFileContent wav = read_regular_file(QDir(data_folder_).filePath(file_name), max_cue_bytes);
    if (wav.status != RegularFileStatus::ok) {
        return;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.content.constData(), int(wav.content.size())), 1);
    if (chunk == nullptr) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        return;
    }
    const auto index = static_cast<std::size_t>(channel);
    if (index >= chunk_on_channel_.size()) {
        chunk_on_channel_.resize(index + 1, nullptr);
    }
    chunk_on_channel_[index] = chunk;
    started_.push_back(StartedCue{file_name, channel});
}

// Runs with the mixer locked, on the audio thread or on the thread that stopped the channel.
void CuePlayer::channel_stopped(int channel) {
    CuePlayer* player = listening_player;
    if (player != nullptr && std::this_thread::get_id() == player->thread_) {
        player->record_cut_off(channel);
    }
}

void CuePlayer::record_cut_off(int channel) {
    const auto cue = std::find_if(started_.rbegin(), started_.rend(),
                                  [channel](const StartedCue& started) { return started.channel == channel; });
    if (cue != started_.rend()) {
        cut_off_.push_back(*cue);
    }
}

void CuePlayer::release_finished_chunks() {
    for (std::size_t channel = 0; channel < chunk_on_channel_.size(); ++channel) {
        Mix_Chunk*& chunk = chunk_on_channel_[channel];
        if (chunk != nullptr && !(mixer_is_open() && Mix_Playing(static_cast<int>(channel)))) {
            Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
    }
}

int CuePlayer::chunks_held() const {
    int held = 0;
    for (const Mix_Chunk* chunk : chunk_on_channel_) {
        held += chunk != nullptr ? 1 : 0;
    }
    return held;
}

}  // namespace platform
