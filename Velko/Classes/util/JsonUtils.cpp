#include "Velko/Classes/util/JsonUtils.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin {
namespace {

/// Full paths that begin so lie inside the application package, which only the Java side can open.
constexpr std::string_view kPackagePrefix = "assets/";

Bytes readZipEntry(const std::string& path, const std::string& name, const zip::Limits& limits) {
    if (!files::fullPath(path).starts_with(kPackagePrefix)) return zip::readEntry(path, name, limits).value_or(Bytes());
    Bytes bytes = velko::readZipEntry(path, name);
    return bytes.size() <= limits.entryBytes ? bytes : Bytes();
}

Json loggingFailure(std::optional<Json> parsed, const std::string& name) {
    if (parsed) return *std::move(parsed);
    log::error("Fail to parse: %s", name.c_str());
    return {};
}

}  // namespace

Json parseJson(std::string_view text) {
    if (auto parsed = tryParseJson(text)) return *std::move(parsed);
    // The text stays out of the log: a cut-off server answer may hold the session token.
    log::error("Invalid json: %s", text.empty() ? "" : format("(%zu bytes)", text.size()).c_str());
    return {};
}

Json parseJsonFile(const std::string& path) {
    const std::string text = files::readText(path);
    return text.empty() ? Json() : loggingFailure(tryParseJson(text), path);
}

Json parseMsgPackFile(const std::string& path) {
    return tryParseMsgPack(files::readState(path).value_or(Bytes())).value_or(Json());
}

Json loadMsgpackInZip(const std::string& path, const std::string& name, const zip::Limits& limits) {
    const Bytes bytes = readZipEntry(path, name, limits);
    if (!bytes.empty()) return loggingFailure(tryParseMsgPack(bytes), name);
    log::error("Fail to load: %s", name.c_str());
    return {};
}

}  // namespace orrin
