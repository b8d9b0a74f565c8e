// Draws every picture and icon of the program and synthesises its sound cues, writing them to
// <root>/系统文件/ and the main window's icon to <root>/Tavrin图标.ico.
// Regenerate from the repository root (the speech needs espeak-ng and sox):
//   cmake --build build --target asset_generator && build/tools/asset_generator/asset_generator .

#include "asset_output.h"
#include "cue_sounds.h"
#include "icons.h"
#include "pane_pictures.h"
#include "resource_pictures.h"
#include "speech.h"
#include "toolbar_buttons.h"
#include "window_pictures.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

namespace {

assets::Pictures all_pictures() {
    assets::Pictures pictures = assets::toolbar_button_pictures();
    const assets::Pictures resources = assets::resource_pictures();
    pictures.insert(pictures.end(), resources.begin(), resources.end());
    for (auto make : {assets::welcome_picture, assets::preview_off_picture, assets::no_sound_device_picture,
                      assets::super_worksheet_instructions_picture, assets::sibling_product_picture,
                      assets::reseller_picture, assets::voice_button_picture}) {
        pictures.push_back(make());
    }
    return pictures;
}

std::vector<assets::SoundFile> all_sounds(bool with_speech, QString* error) {
    std::vector<assets::SoundFile> sounds = assets::cue_sounds();
    if (!with_speech) return sounds;
    std::optional<assets::SoundFile> speech = assets::reseller_speech(error);
    if (!speech) return {};
    sounds.push_back(*speech);
    return sounds;
}

bool write_everything(const QDir& root, bool with_speech, QString* error) {
    for (const assets::Picture& picture : all_pictures()) {
        if (!assets::write_asset(root, picture.relative_path, assets::png_bytes(picture.image), error)) return false;
    }
    const std::vector<assets::IconFile> icons = assets::window_icons(error);
    if (icons.empty()) return false;
    for (const assets::IconFile& icon : icons) {
        if (!assets::write_asset(root, icon.relative_path, icon.bytes, error)) return false;
    }
    const std::vector<assets::SoundFile> sounds = all_sounds(with_speech, error);
    if (sounds.empty()) return false;
    for (const assets::SoundFile& sound : sounds) {
        if (!assets::write_asset(root, sound.relative_path, sound.bytes, error)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the pictures, icons and sounds of the worksheet generator."));
    parser.addHelpOption();
    const QCommandLineOption without_speech(QStringLiteral("without-speech"),
                                            QStringLiteral("Skip the spoken message (no espeak-ng or sox needed)."));
    parser.addOption(without_speech);
    parser.addPositionalArgument(QStringLiteral("root"), QStringLiteral("The repository root to write into."));
    parser.process(application);
    QTextStream errors(stderr);
    if (parser.positionalArguments().size() != 1) {
        errors << parser.helpText();
        return 2;
    }
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
        errors << "The font Noto Sans CJK SC (fonts-noto-cjk) is not installed.\n";
        return 1;
    }
    QString error;
    if (!write_everything(QDir(parser.positionalArguments().first()), !parser.isSet(without_speech), &error)) {
        errors << error << '\n';
        return 1;
    }
    return 0;
}
