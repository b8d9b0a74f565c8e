#pragma once
// What the super worksheet's operations work on: the run's state, the main window's status box,
// count label and preview pane, the cues and the random generator.

#include "build_display.h"
#include "exercise_mode.h"
#include "generator_state.h"
#include "question_bank.h"
#include "random_generator.h"

#include <chrono>
#include <functional>

class QWidget;

namespace platform {
class CuePlayer;
}

namespace shell {
class PreviewPane;
}

namespace super {

struct SuperContext {
    const bank::QuestionBank& question_bank;
    worksheet::GeneratorState& state;
    worksheet::BuildDisplay& display;   // status box, count label, preview picture
    shell::PreviewPane& t2;             // the queue listing
    platform::CuePlayer* cues;          // null: no sound
    worksheet::RandomGenerator& random;
    QWidget* window;                    // parent of information boxes and the instructions window
    // Called in every sheet pass once the contributors have written the intermediate files and
    // before they are read back, with the page; lets a test look at the files.
    std::function<void(int page)> after_contributors{};
    // How long a super build waits for another program's super build in the output folder.
    std::chrono::milliseconds lock_wait = std::chrono::milliseconds(3000);
};

// The mode in force, 中文 when the mode variable holds no mode.
worksheet::Mode current_mode(const worksheet::GenerationOptions& options);

}  // namespace super
