#include "wav_checks.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace asset_test {
namespace {

constexpr int full_scale = 32767;
constexpr int quietest_peak = full_scale / 10;
constexpr int loudest_edge = full_scale / 30;

quint16 u16_at(const QByteArray& bytes, qsizetype offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); }
quint32 u32_at(const QByteArray& bytes, qsizetype offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); }

void read_format(const QByteArray& bytes, qsizetype offset, WavSound& sound) {
    sound.format_tag = u16_at(bytes, offset);
    sound.channels = u16_at(bytes, offset + 2);
    sound.sample_rate = u32_at(bytes, offset + 4);
    sound.byte_rate = u32_at(bytes, offset + 8);
    sound.block_align = u16_at(bytes, offset + 12);
    sound.bits_per_sample = u16_at(bytes, offset + 14);
}

void read_samples(const QByteArray& bytes, qsizetype offset, quint32 size, WavSound& sound) {
    sound.samples.resize(size / 2);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = qFromLittleEndian<qint16>(bytes.constData() + offset + qsizetype(2 * i));
    }
}

QString format_problem(const WavSound& sound) {
    if (sound.format_tag != 1) return QStringLiteral("format tag %1, not PCM").arg(sound.format_tag);
    if (sound.channels != 2) return QStringLiteral("%1 channels").arg(sound.channels);
    if (sound.sample_rate != 44100) return QStringLiteral("%1 Hz").arg(sound.sample_rate);
    if (sound.bits_per_sample != 16) return QStringLiteral("%1 bits").arg(sound.bits_per_sample);
    if (sound.block_align != 4 || sound.byte_rate != 44100 * 4) return QStringLiteral("block align or byte rate inconsistent");
    return {};
}

QString level_problem(const std::vector<qint16>& samples) {
    const auto loudness = [](qint16 sample) { return std::abs(int(sample)); };
    int peak = 0;
    for (qint16 sample : samples) peak = std::max(peak, loudness(sample));
    if (peak >= full_scale) return QStringLiteral("clipped samples");
    if (peak < quietest_peak) return QStringLiteral("too quiet (peak %1)").arg(peak);
    for (std::size_t i = 0; i < 2; ++i) {
        if (loudness(samples[i]) > loudest_edge || loudness(samples[samples.size() - 1 - i]) > loudest_edge) {
            return QStringLiteral("starts or ends with a click");
        }
    }
    return {};
}

}  // namespace

double WavSound::seconds() const {
    if (channels == 0 || sample_rate == 0) return 0;
    return double(samples.size()) / channels / sample_rate;
}

std::optional<WavSound> parse_wav(const QByteArray& bytes, QString* problem) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        *problem = QStringLiteral("no RIFF/WAVE header");
        return std::nullopt;
    }
    if (u32_at(bytes, 4) != quint32(bytes.size() - 8)) {
        *problem = QStringLiteral("RIFF size %1 does not match the file").arg(u32_at(bytes, 4));
        return std::nullopt;
    }
    WavSound sound;
    bool has_format = false;
    bool has_data = false;
    for (qsizetype offset = 12; offset + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(offset, 4);
        const quint32 size = u32_at(bytes, offset + 4);
        const qsizetype body = offset + 8;
        if (body + qsizetype(size) > bytes.size()) {
            *problem = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            read_format(bytes, body, sound);
            has_format = true;
        } else if (id == "data" && has_format) {
            read_samples(bytes, body, size, sound);
            has_data = true;
        }
        offset = body + qsizetype(size) + (size % 2);
    }
    if (!has_format || !has_data) {
        *problem = QStringLiteral("no fmt chunk before a data chunk");
        return std::nullopt;
    }
    return sound;
}

QString playback_problem(const QByteArray& bytes, double shortest_seconds, double longest_seconds) {
    QString problem;
    const std::optional<WavSound> sound = parse_wav(bytes, &problem);
    if (!sound) return problem;
    problem = format_problem(*sound);
    if (!problem.isEmpty()) return problem;
    if (sound->samples.size() < 4) return QStringLiteral("no samples");
    if (sound->seconds() < shortest_seconds || sound->seconds() > longest_seconds) {
        return QStringLiteral("lasts %1 s").arg(sound->seconds());
    }
    return level_problem(sound->samples);
}

}  // namespace asset_test
