#pragma once

#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/io/Zip.h"

using engine::opt;

// These readers never throw: a failure gives a null value. They may be called from any thread.
namespace orrin {

engine::Json parseJson(std::string_view text);
engine::Json parseJsonFile(const std::string& path);
engine::Json parseMsgPackFile(const std::string& path);
/// The MessagePack entry `name` of the zip archive at `path`; null when it breaks the limits.
engine::Json loadMsgpackInZip(const std::string& path, const std::string& name, const engine::zip::Limits& limits = {});

}  // namespace orrin
