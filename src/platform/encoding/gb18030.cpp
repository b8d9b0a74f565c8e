#include "encoding/gb18030.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <string>

namespace platform {

namespace {

// One iconv conversion descriptor for the length of one call.
class Conversion {
public:
    Conversion(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1))
            throw EncodingError(std::string("iconv cannot convert ") + from + " to " + to + ": " + std::strerror(errno));
    }
    ~Conversion() { iconv_close(descriptor_); }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    QByteArray convert(const QByteArray& input) {
        QByteArray output;
        char* in = const_cast<char*>(input.constData());
        size_t in_left = static_cast<size_t>(input.size());
        char buffer[4096];
        while (in_left > 0) {
            char* out = buffer;
            size_t out_left = sizeof buffer;
            const size_t result = iconv(descriptor_, &in, &in_left, &out, &out_left);
            output.append(buffer, static_cast<qsizetype>(sizeof buffer - out_left));
            if (result == static_cast<size_t>(-1) && errno != E2BIG)
                throw EncodingError("iconv stopped at byte " + std::to_string(input.size() - static_cast<qsizetype>(in_left)) +
                                    ": " + std::strerror(errno));
        }
        return output;
    }

private:
    iconv_t descriptor_;
};

}  // namespace

QByteArray to_gb18030(const QString& text) { return Conversion("GB18030", "UTF-8").convert(text.toUtf8()); }

QString from_gb18030(const QByteArray& bytes) {
    return QString::fromUtf8(Conversion("UTF-8", "GB18030").convert(bytes));
}

}  // namespace platform
