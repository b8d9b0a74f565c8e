#include "zip_package.h"

#include "model/engine_error.h"
#include "reader_limits.h"

#include <zip.h>

#include <algorithm>

namespace spreadsheet {
namespace {

const QString open_operation = QStringLiteral("Workbooks.Open");

[[noreturn]] void refuse(const QString& reason, const QString& chinese_reason = QStringLiteral("文件已损坏")) {
    throw EngineError(open_operation, reason, chinese_reason);
}

}  // namespace

ZipPackage::ZipPackage(QByteArray archive) : archive_(std::move(archive)) {
    if (archive_.isEmpty()) refuse(QStringLiteral("the file is empty"), QStringLiteral("文件是空的"));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive_.constData(), zip_uint64_t(archive_.size()), 0, &error);
    if (source) {
        zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!zip_) zip_source_free(source);
    }
    if (!zip_) {
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        refuse(QStringLiteral("the file is no zip archive (%1)").arg(reason), QStringLiteral("这不是 xlsx 表格文件"));
    }
    zip_error_fini(&error);
    if (zip_get_num_entries(zip_, 0) > reader_limits::max_entries) {
        zip_discard(zip_);
        zip_ = nullptr;
        refuse(QStringLiteral("the archive holds more than %1 members").arg(reader_limits::max_entries),
               QStringLiteral("文件太大"));
    }
}

ZipPackage::~ZipPackage() {
    if (zip_) zip_discard(zip_);
}

std::optional<std::string> ZipPackage::read(const std::string& name) {
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return std::nullopt;
    const QString part = QString::fromStdString(name);
    zip_stat_t stat;
    if (zip_stat_index(zip_, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        refuse(QStringLiteral("the part %1 cannot be read").arg(part));
    const int64_t limit = std::min(reader_limits::max_part_bytes, reader_limits::max_package_bytes - bytes_read_);
    if (stat.size > zip_uint64_t(limit))
        refuse(QStringLiteral("the part %1 is too large (%2 bytes)").arg(part).arg(stat.size), QStringLiteral("文件太大"));
    zip_file_t* file = zip_fopen_index(zip_, zip_uint64_t(index), 0);
    if (!file) refuse(QStringLiteral("the part %1 cannot be opened: %2").arg(part, QString::fromUtf8(zip_strerror(zip_))));
    // One byte more than announced shows a member that inflates beyond its stated size.
    std::string bytes(stat.size + 1, '\0');
    zip_int64_t total = 0;
    zip_int64_t got = 0;
    while (total < zip_int64_t(bytes.size()) &&
           (got = zip_fread(file, bytes.data() + total, bytes.size() - size_t(total))) > 0)
        total += got;
    const QString reason = got < 0 ? QString::fromUtf8(zip_file_strerror(file)) : QString();
    zip_fclose(file);
    if (got < 0) refuse(QStringLiteral("the part %1 is corrupt: %2").arg(part, reason));
    if (total != zip_int64_t(stat.size))
        refuse(QStringLiteral("the part %1 does not have the size the archive states").arg(part));
    bytes.resize(size_t(total));
    bytes_read_ += total;
    return bytes;
}

}  // namespace spreadsheet
