#pragma once
// An .xlsx package held in a zip archive in memory, read with libzip under the reader's caps.

#include "package.h"

#include <QByteArray>

#include <cstdint>

struct zip;

namespace spreadsheet {

class ZipPackage : public Package {
public:
    // Throws EngineError when the bytes are no zip archive or hold too many members.
    explicit ZipPackage(QByteArray archive);
    ~ZipPackage() override;
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // Part names match without regard to case, as the package format wants.
    std::optional<std::string> read(const std::string& name) override;

private:
    QByteArray archive_;
    struct zip* zip_ = nullptr;
    int64_t bytes_read_ = 0;   // uncompressed, over every part read
};

}  // namespace spreadsheet
