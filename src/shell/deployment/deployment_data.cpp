#include "deployment_data.h"

#include <nlohmann/json.hpp>

#include <QFile>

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

DeploymentData read_deployment_data(const QString& file) {
    QFile input(file);
    if (!input.exists()) return unusable(file, QStringLiteral("不存在"));
    if (!input.open(QIODevice::ReadOnly)) return unusable(file, QStringLiteral("无法读取"));
    const QByteArray content = input.readAll();
    const Json root = Json::parse(content.cbegin(), content.cend(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return unusable(file, QStringLiteral("不是有效的JSON对象"));
    try {
        return parse(root);
    } catch (const Json::exception&) {
        return unusable(file, QStringLiteral("的内容格式不对"));
    }
}

}  // namespace shell
