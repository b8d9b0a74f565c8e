#include "layout_size_check.h"

#include "model/engine_error.h"
#include "model/sheet_data.h"
#include "model/size_text.h"

namespace shell {

namespace {

using Parser = double (*)(const QString&, const QString&);

std::optional<QString> refusal(Parser parse, const QString& text, const QString& size_name, double maximum) {
    try {
        parse(text, size_name);
        return std::nullopt;
    } catch (const spreadsheet::EngineError&) {
        return QStringLiteral("%1须为0到%2之间的数字！").arg(size_name, QString::number(maximum));
    }
}

}  // namespace

std::optional<QString> column_width_refusal(const QString& text) {
    return refusal(spreadsheet::parse_column_width, text, QStringLiteral("列宽"), spreadsheet::max_column_width);
}

std::optional<QString> row_height_refusal(const QString& text) {
    return refusal(spreadsheet::parse_row_height, text, QStringLiteral("行高"), spreadsheet::max_row_height);
}

}  // namespace shell
