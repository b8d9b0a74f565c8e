#include "print_last_workbook.h"

#include "workbook_naming.h"

#include "cue_player.h"
#include "spreadsheet.h"

#include <exception>
#include <new>

namespace worksheet {

const QString print_hint =
    QStringLiteral("请先点击普通题型按钮，超级出题按钮，自由出题按钮中的任意一个，待文件生成后再点打印按钮!!!");

namespace {

void print_workbook_at(const QString& path) {
    auto instance = spreadsheet::Application::start(spreadsheet::Application::Visibility::hidden);
    instance->set_visible(false);
    spreadsheet::Workbook& workbook = instance->open_workbook(path);
    workbook.print_out();
    workbook.close(false);
    instance->quit();
}

}  // namespace

void daying(GeneratorState& state, BuildDisplay& display, platform::CuePlayer* cues) {
    if (state.readyfor_print.isEmpty()) {
        display.replace_status(print_hint);
        if (cues) cues->play(QStringLiteral("warning.wav"), platform::CueRule::always, state.options.var_jingyin == 1);
        return;
    }
    display.replace_status(generated_file_status(state.readyfor_print));
    try {
        print_workbook_at(state.readyfor_print);
    } catch (const spreadsheet::EngineError& error) {
        display.append_status(QStringLiteral("\n打印失败：") + error.chinese_reason());
        return;
    } catch (const std::bad_alloc&) {
        display.append_status(QStringLiteral("\n打印失败：内存不足"));
        return;
    } catch (const std::exception& error) {
        display.append_status(QStringLiteral("\n打印失败：") + QString::fromLocal8Bit(error.what()));
        return;
    }
    display.append_status(QStringLiteral("\n文件打印中...（每一张题目都不一样）"));
}

}  // namespace worksheet
