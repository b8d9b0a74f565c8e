#pragma once
// The toolkit's own texts (the buttons of message boxes and dialogs: 确定, 是, 否, 取消 …) in
// Simplified Chinese, from the toolkit's translation file qtbase_zh_CN.

#include <QString>

namespace shell {

// The folder the toolkit's translation files are installed in.
QString toolkit_translation_folder();

// Loads qtbase_zh_CN from the folder and puts it in force for the running application, in the
// place of one loaded before. False when the file is missing or unreadable; the toolkit's texts
// then stay as they were (English at start) and nothing else changes.
bool load_toolkit_translation(const QString& folder = toolkit_translation_folder());

}  // namespace shell
