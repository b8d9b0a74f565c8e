#include "cue_use.h"

#include "cue_player.h"

namespace shell {

void play_cue(platform::CuePlayer* cues, const QString& file, platform::CueRule rule,
              const worksheet::GenerationOptions& options) {
    if (cues) cues->play(file, rule, options.var_jingyin == 1);
}

void CueAccess::play(const char* file, platform::CueRule rule) const {
    if (options) play_cue(cues, QString::fromLatin1(file), rule, *options);
}

}  // namespace shell
