#pragma once
// The option controls a build reads at the moment it runs, and the layout sizes.

#include <QString>

namespace worksheet {

struct GenerationOptions {
    int var = 1;                                     // sheet count: 1, 2, 3, 5, 10, 20, 100
    QString var_english = QStringLiteral("中文");     // mode
    int var_daan = 0;                                // answer sheets
    int var_excel_xianshi = 0;                       // the build's spreadsheet instance visible
    int var_xianshi_biankuang = 1;                   // borders
    int var_daluantimu = 0;                          // shuffle (super worksheet only)
    QString zihao_xialakuang = QStringLiteral("字号：标准");
    QString var_jiaocai_banben;                      // edition; empty until the settings are applied
    int var_jingyin = 0;                             // mute
    int var_print_preview = 0;                       // preview picture after a build
    QString var_biaoti_chaojichuti = QStringLiteral("超级出题");
};

// Texts handed to the spreadsheet engine as they are: the width of columns A and B, the row height.
struct LayoutSizes {
    QString putongtixing_column_width = QStringLiteral("43");
    QString putongtixing_row_height = QStringLiteral("24.8");
};

}  // namespace worksheet
