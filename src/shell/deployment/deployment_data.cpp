#include "deployment_data.h"

#include "regular_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace shell {

namespace {

using Json = nlohmann::json;

std::optional<QString> refusal_of_file(platform::RegularFileStatus status) {
    switch (status) {
    case platform::RegularFileStatus::ok: return std::nullopt;
    case platform::RegularFileStatus::missing: return QStringLiteral("不存在");
    case platform::RegularFileStatus::not_regular: return not_a_regular_file;
    case platform::RegularFileStatus::unreadable: return QStringLiteral("无法读取");
    case platform::RegularFileStatus::too_large: return QStringLiteral("大于 1 MB");
    }
    return QStringLiteral("无法读取");
}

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

// The shape the program reads: every member it knows is absent or of its type; a text may be null.
bool is_text_or_absent(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() || found->is_string();
}

bool is_object_with_texts(const Json& value, std::initializer_list<const char*> keys) {
    return value.is_object() && std::all_of(keys.begin(), keys.end(), [&](const char* key) { return is_text_or_absent(value, key); });
}

bool is_list_or_absent(const Json& object, const char* key, bool (*is_item)(const Json&)) {
    const Json& list = member(object, key);
    return list.is_array() && std::all_of(list.begin(), list.end(), is_item);
}

bool is_bundle(const Json& value) { return is_object_with_texts(value, {"title_picture", "link_text", "code"}); }

bool is_download_entry(const Json& value) {
    return is_object_with_texts(value, {"heading"}) &&
           is_list_or_absent(value, "lines", [](const Json& line) { return line.is_string(); });
}

bool has_readable_shape(const Json& root) {
    const auto addresses = root.find("web_addresses");
    return (addresses == root.end() || is_object_with_texts(*addresses, {"yanshi", "taobao", "weibo"})) &&
           is_list_or_absent(root, "resource_bundles", is_bundle) &&
           is_list_or_absent(root, "download_entries", is_download_entry);
}

// The first list of the root, or of a download entry, that holds more items than allowed, with its
// bound; nullopt when none.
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
    const Json& entries = member(root, "download_entries");
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (member(entries[index], "lines").size() > deployment_limits::max_download_lines)
            return QStringLiteral("中第 %1 项下载信息的行（lines）超过 %2 行").arg(index + 1).arg(deployment_limits::max_download_lines);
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
    const platform::RegularFileContent read = platform::read_regular_file(file, deployment_limits::max_file_bytes);
    if (const std::optional<QString> refusal = refusal_of_file(read.status)) return unusable(shown_name, *refusal);
    const Json root = Json::parse(read.content.cbegin(), read.content.cend(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return unusable(shown_name, QStringLiteral("不是有效的JSON对象"));
    if (!has_readable_shape(root)) return unusable(shown_name, QStringLiteral("的内容格式不对"));
    if (const std::optional<QString> overlong = overlong_list(root)) return unusable(shown_name, *overlong);
    return parse(root);
}

}  // namespace shell
