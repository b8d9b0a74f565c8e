#pragma once
// The commands behind the toolbar: the printer and layout dialogs, the font-size reminder, the
// link buttons, the resources and download panes and the picture windows. The deployment data
// and the resources pane's pictures are read once, when this is made at start.

#include "cue_use.h"
#include "deployment_data.h"
#include "printer_line.h"
#include "resources_pane.h"
#include "shell_folders.h"

#include "generator_state.h"

#include <functional>

class QWidget;

namespace platform {
class CuePlayer;
}

namespace shell {

class PreviewPane;

struct ToolbarContext {
    worksheet::GeneratorState& state;
    platform::CuePlayer* cues;                     // null: no sound
    ShellFolders folders;
    QWidget* owner;                                // the main window
    const QStringList* printers_list;              // as start-up listed them
    PrinterQuery printers;
    std::function<void(const QString& text)> replace_status;
    std::function<PreviewPane&()> preview_pane;
    std::function<void(const QString& name)> show_default_printer;
};

class ToolbarActions {
public:
    explicit ToolbarActions(ToolbarContext context);

    void yanshi();
    void taobao();
    void weibo();
    void dayingji_set();
    void column_width_row_height_set();
    void open_yingyuti_file();
    void shuxue_guanggao();
    void resource();
    void show_download();
    void daili();
    // On each selection from the font-size list, with its text.
    void zihao_xialakuang_tixing(const QString& chosen);

    const DeploymentData& deployment() const { return deployment_; }

private:
    QString deployment_file() const { return context_.folders.data_file(deployment_file_name); }
    // The file as the status box names it, relative to the program's folder.
    QString shown_deployment_file() const { return context_.folders.shown_data_file(deployment_file_name); }
    // Says in the status box why the deployment file, or a picture it names, could not be used;
    // false when `problem` is empty.
    bool report_deployment_problem(const QString& problem);
    void open_configured_page(const QString& address, const QString& page);
    void play_page_cue();
    CueAccess sound() const { return CueAccess{context_.cues, &context_.state.options}; }

    ToolbarContext context_;
    DeploymentData deployment_;
    ResourcesPane resources_;
};

}  // namespace shell
