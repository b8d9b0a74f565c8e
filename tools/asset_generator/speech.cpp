#include "speech.h"

#include "data_folder.h"
#include "wav_file.h"

#include <QProcess>

#include <QtEndian>

namespace assets {
namespace {

const QString message = QStringLiteral("您好，欢迎加入出题器代理计划，期待与您合作！");
constexpr int tool_timeout_ms = 60000;

// The Mandarin voice that reads the dictionary's pinyin as pinyin; plain "cmn" (espeak-ng 1.51)
// reads it with English letter and digit names.
const QString voice = QStringLiteral("cmn-latn-pinyin");

// espeak-ng writes a WAV stream to sox, which resamples it to 44,100 Hz stereo, normalises it
// to 3 dB below full scale and writes raw little-endian 16-bit samples.
std::optional<QByteArray> spoken_raw_samples(QString* error) {
    QProcess speaker;
    QProcess converter;
    speaker.setStandardOutputProcess(&converter);
    converter.start(QStringLiteral("sox"), {"-t", "wav", "-", "-t", "raw", "-r", QString::number(wav_sample_rate), "-e",
                                            "signed-integer", "-b", "16", "-c", "2", "-L", "-", "gain", "-n", "-3"});
    speaker.start(QStringLiteral("espeak-ng"), {"-v", voice, "-s", "160", "--stdout", message});
    // The converter is waited for first: waiting drains its output, so neither pipe fills up.
    const bool finished = converter.waitForFinished(tool_timeout_ms) && speaker.waitForFinished(tool_timeout_ms);
    const bool succeeded = finished && speaker.exitStatus() == QProcess::NormalExit && speaker.exitCode() == 0 &&
                           converter.exitStatus() == QProcess::NormalExit && converter.exitCode() == 0;
    if (!succeeded) {
        *error = QStringLiteral("speech tools failed (espeak-ng: %1; sox: %2 %3)")
                     .arg(speaker.errorString(), converter.errorString(), QString::fromLocal8Bit(converter.readAllStandardError()));
        return std::nullopt;
    }
    return converter.readAllStandardOutput();
}

}  // namespace

std::optional<SoundFile> reseller_speech(QString* error) {
    const std::optional<QByteArray> raw = spoken_raw_samples(error);
    if (!raw) return std::nullopt;
    std::vector<qint16> samples(std::size_t(raw->size()) / sizeof(qint16));
    if (samples.empty() || samples.size() % wav_channels != 0) {
        *error = QStringLiteral("speech tools gave no whole stereo samples");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = qFromLittleEndian<qint16>(raw->constData() + i * sizeof(qint16));
    }
    return SoundFile{in_data_folder(QStringLiteral("Varnisk.wav")), wav_from_samples(samples)};
}

}  // namespace assets
