#include "deployment_data.h"

#include <nlohmann/json.hpp>

#include <QFile>

#include <optional>

namespace shell {

namespace {

using Json = nlohmann::json;

QString text(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    return QString::fromStdString(found->get<std::string>());
}

const Json& member(const Json& object, const char* key) {
    static const Json empty = Json::array();
    const auto found = object.find(key);
    return found == object.end() ? empty : *found;
}

// The first list of the root that holds more entries than allowed, with its bound; nullopt when none.
std::optional<QString> overlong_list(const Json& root) {
    struct List {
        const char* key;
        std::size_t bound;
        const char* what;
    };
    const List lists[] = {
        {"resource_bundles", deployment_limits::max_resource_bundles, "资料包"},
        {"download_entries", deployment_limits::max_download_entries, "下载信息"},
    };
    for (const List& list : lists)
        if (member(root, list.key).size() > list.bound)
            return QStringLiteral("中的%1（%2）超过 %3 项").arg(QString::fromUtf8(list.what), QString::fromLatin1(list.key)).arg(list.bound);
    return std::nullopt;
}

DeploymentData parse(const Json& root) {
    DeploymentData data;
    const Json& addresses = member(root, "web_addresses");
    if (addresses.is_object()) {
        data.yanshi = text(addresses, "yanshi");
        data.taobao = text(addresses, "taobao");
        data.weibo = text(addresses, "weibo");
    }
    for (const Json& bundle : member(root, "resource_bundles"))
        data.resource_bundles.push_back({text(bundle, "title_picture"), text(bundle, "link_text"), text(bundle, "code")});
    for (const Json& entry : member(root, "download_entries")) {
        DownloadEntry download{text(entry, "heading"), {}};
        for (const Json& line : member(entry, "lines")) download.lines << QString::fromStdString(line.get<std::string>());
        data.download_entries.push_back(download);
    }
    return data;
}

DeploymentData unusable(const QString& file, const QString& why) {
    DeploymentData data;
    data.problem = file + QStringLiteral(" ") + why;
    return data;
}

}  // namespace

DeploymentData read_deployment_data(const QString& file, const QString& shown_name) {
    QFile input(file);
    if (!input.exists()) return unusable(shown_name, QStringLiteral("不存在"));
    if (!input.open(QIODevice::ReadOnly)) return unusable(shown_name, QStringLiteral("无法读取"));
    const QByteArray content = input.read(deployment_limits::max_file_bytes + 1);
    if (input.error() != QFileDevice::NoError) return unusable(shown_name, QStringLiteral("无法读取"));
    if (content.size() > deployment_limits::max_file_bytes) return unusable(shown_name, QStringLiteral("大于 1 MB"));
    const Json root = Json::parse(content.cbegin(), content.cend(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return unusable(shown_name, QStringLiteral("不是有效的JSON对象"));
    if (const std::optional<QString> overlong = overlong_list(root)) return unusable(shown_name, *overlong);
    try {
        return parse(root);
    } catch (const Json::exception&) {
        return unusable(shown_name, QStringLiteral("的内容格式不对"));
    }
}

}  // namespace shell
