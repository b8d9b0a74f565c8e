#include "toolbar_actions.h"

#include "cue_use.h"
#include "download_pane.h"
#include "font_size_reminder.h"
#include "layout_dialog.h"
#include "link_buttons.h"
#include "picture_window.h"
#include "preview_pane.h"
#include "printer_dialog.h"


namespace shell {

ToolbarActions::ToolbarActions(ToolbarContext context)
    : context_(std::move(context)),
      deployment_(read_deployment_data(deployment_file(), shown_deployment_file())),
      resources_(load_resources_pane(deployment_, context_.folders)) {}

bool ToolbarActions::report_deployment_problem(const QString& problem) {
    if (problem.isEmpty()) return false;
    context_.replace_status(QStringLiteral("无法读取部署文件：") + problem);
    return true;
}

// A file that could not be read says so in place of the missing address.
void ToolbarActions::open_configured_page(const QString& address, const QString& page) {
    if (const std::optional<QString> problem = open_web_page(address, page, shown_deployment_file())) {
        if (!report_deployment_problem(deployment_.problem)) context_.replace_status(*problem);
    }
}

void ToolbarActions::yanshi() { open_configured_page(deployment_.yanshi, QStringLiteral("演示视频")); }

void ToolbarActions::taobao() { open_configured_page(deployment_.taobao, QStringLiteral("网店")); }

void ToolbarActions::weibo() { open_configured_page(deployment_.weibo, QStringLiteral("微博主页")); }

void ToolbarActions::dayingji_set() {
    shell::dayingji_set(PrinterDialogContext{*context_.printers_list, context_.printers, sound(), context_.show_default_printer},
                        context_.owner);
}

void ToolbarActions::column_width_row_height_set() {
    shell::column_width_row_height_set(
        LayoutDialogContext{&context_.state.sizes, context_.folders.settings_file(), sound(), context_.replace_status},
        context_.owner);
}

void ToolbarActions::open_yingyuti_file() {
    shell::open_yingyuti_file(context_.folders.output_folder, context_.cues, context_.state.options);
}

void ToolbarActions::shuxue_guanggao() {
    shell::shuxue_guanggao(PictureWindowContext{context_.folders.data_folder(), sound()},
                           context_.owner);
}

void ToolbarActions::daili() {
    shell::daili(PictureWindowContext{context_.folders.data_folder(), sound()},
                 context_.owner);
}

void ToolbarActions::resource() {
    show_resources_pane(context_.preview_pane(), resources_);
    if (!report_deployment_problem(deployment_.problem)) report_deployment_problem(resources_.problem);
    play_page_cue();
}

void ToolbarActions::show_download() {
    PreviewPane& pane = context_.preview_pane();
    show_download_pane(pane, deployment_.download_entries);
    if (deployment_.download_entries.empty())
        pane.append_text(QStringLiteral("尚未配置任何下载信息（见 %1）。").arg(shown_deployment_file()));
    report_deployment_problem(deployment_.problem);
    play_page_cue();
}

void ToolbarActions::play_page_cue() {
    play_cue(context_.cues, QStringLiteral("page_2.wav"), platform::CueRule::obeys_mute, context_.state.options);
}

void ToolbarActions::zihao_xialakuang_tixing(const QString& chosen) {
    shell::zihao_xialakuang_tixing(context_.folders.settings_file(), chosen, context_.owner);
}

}  // namespace shell
