#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

struct _FcConfig;
struct _FcFontSet;

namespace engine {

/// Finds font files among those that are installed.
class SystemFonts {
public:
    struct Face {
        std::string path;
        int index = 0;
    };

    SystemFonts();

    /// The face most like `family` (empty for the default) that can draw `character`.
    std::optional<Face> find(const std::string& family, bool bold, const std::string& language, char32_t character);

private:
    using FontSet = std::unique_ptr<_FcFontSet, void (*)(_FcFontSet*)>;

    FontSet sortByLikeness(const std::string& family, bool bold, const char* hanFamily) const;

    std::unique_ptr<_FcConfig, void (*)(_FcConfig*)> _config;
    std::map<std::tuple<std::string, bool, std::string>, FontSet> _sorted;
};

}  // namespace engine
