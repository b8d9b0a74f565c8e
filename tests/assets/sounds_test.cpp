// The committed sounds: PCM WAV files the mixer plays as they are, each cue short and distinct.

#include "asset_files.h"
#include "wav_checks.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QtEndian>

namespace asset_test {
namespace {

struct SoundRule {
    QString file;
    double shortest_seconds;
    double longest_seconds;
};

std::ostream& operator<<(std::ostream& out, const SoundRule& rule) { return out << rule.file.toStdString(); }

const QStringList cue_files{
    QStringLiteral("select.wav"),          QStringLiteral("select_2.wav"),
    QStringLiteral("open.wav"),            QStringLiteral("close.wav"),
    QStringLiteral("page.wav"),            QStringLiteral("page_2.wav"),
    QStringLiteral("page_3.wav"),          QStringLiteral("warning.wav"),
    QStringLiteral("add_super_chuti.wav"), QStringLiteral("chaojichuti_chexiao.wav"),
    QStringLiteral("chaojichuti_qingkong.wav"), QStringLiteral("shuaxin.wav"),
    QStringLiteral("zairutimu.wav"),
};

std::vector<SoundRule> sound_rules() {
    std::vector<SoundRule> rules;
    for (const QString& cue : cue_files) rules.push_back({cue, 0.1, 0.6});
    rules.push_back({QStringLiteral("Varnisk.wav"), 1.0, 10.0});
    return rules;
}

class CommittedSound : public testing::TestWithParam<SoundRule> {};

TEST_P(CommittedSound, IsPlayablePcmOfTheRightLength) {
    const SoundRule& rule = GetParam();
    const QByteArray bytes = file_bytes(data_file(rule.file));
    ASSERT_FALSE(bytes.isEmpty()) << "missing or empty";
    EXPECT_EQ(playback_problem(bytes, rule.shortest_seconds, rule.longest_seconds).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(DataFolder, CommittedSound, testing::ValuesIn(sound_rules()));

TEST(CueSet, EveryCueSoundsDifferent) {
    std::vector<std::vector<qint16>> sounds;
    for (const QString& cue : cue_files) {
        QString problem;
        const std::optional<WavSound> sound = parse_wav(file_bytes(data_file(cue)), &problem);
        ASSERT_TRUE(sound) << cue.toStdString() << ": " << problem.toStdString();
        sounds.push_back(sound->samples);
    }
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        for (std::size_t j = i + 1; j < sounds.size(); ++j) {
            EXPECT_NE(sounds[i], sounds[j]) << cue_files[int(i)].toStdString() << " = " << cue_files[int(j)].toStdString();
        }
    }
}

// Each damaged copy of a good cue breaks one rule; the checks must notice every one.
struct Damage {
    const char* name;
    void (*apply)(QByteArray& bytes);
};

std::ostream& operator<<(std::ostream& out, const Damage& damage) { return out << damage.name; }

void put_u16(QByteArray& bytes, qsizetype offset, quint16 value) { qToLittleEndian(value, bytes.data() + offset); }
void put_u32(QByteArray& bytes, qsizetype offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); }
constexpr qsizetype first_sample = 44;

class DamagedCue : public testing::TestWithParam<Damage> {};

TEST_P(DamagedCue, IsRejected) {
    QByteArray bytes = file_bytes(data_file(QStringLiteral("open.wav")));
    ASSERT_EQ(playback_problem(bytes, 0.1, 0.6).toStdString(), "");
    GetParam().apply(bytes);
    EXPECT_NE(playback_problem(bytes, 0.1, 0.6).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Checks, DamagedCue,
    testing::Values(Damage{"truncated", [](QByteArray& b) { b.chop(100); }},
                    Damage{"not_wave", [](QByteArray& b) { b.replace(8, 4, "AVI "); }},
                    Damage{"float_format", [](QByteArray& b) { put_u16(b, 20, 3); }},
                    Damage{"mono", [](QByteArray& b) { put_u16(b, 22, 1); }},
                    Damage{"half_rate", [](QByteArray& b) { put_u32(b, 24, 22050); }},
                    Damage{"eight_bit", [](QByteArray& b) { put_u16(b, 34, 8); }},
                    Damage{"data_past_end", [](QByteArray& b) { put_u32(b, 40, quint32(b.size())); }},
                    Damage{"clipped", [](QByteArray& b) { put_u16(b, first_sample + 4000, 32767); }},
                    Damage{"click_at_start", [](QByteArray& b) { put_u16(b, first_sample, 20000); }},
                    Damage{"too_quiet",
                           [](QByteArray& b) {
                               for (qsizetype i = first_sample; i < b.size(); i += 2) put_u16(b, i, 0);
                           }},
                    Damage{"too_long", [](QByteArray& b) {
                               const QByteArray silence(44100 * 4, '\0');
                               b.insert(first_sample, silence);
                               put_u32(b, 4, quint32(b.size() - 8));
                               put_u32(b, 40, quint32(b.size() - first_sample));
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace asset_test
